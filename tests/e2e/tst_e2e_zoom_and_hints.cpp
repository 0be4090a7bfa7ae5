// The panels for the back row and the teacher's mouse, on a real display:
// Ctrl and the wheel over Panel1 double it, drawn sharp; resting the pointer
// on a picture shows its hint while another program is the active one.
#include "FaceColours.h"
#include "Overlay.h"
#include "Poll.h"
#include "drawing/Drawing.h"

#include <QtTest/QTest>

class TestZoomAndHints : public QObject {
    Q_OBJECT

private slots:
    void CtrlWheelDoublesPanel1() {
        TOverlayRun Run;
        const TXSession &X = Run.Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run.Start());
        const QPoint P1 = Run.Panel1Start();
        const QPoint Pointer = P1 + QPoint(20, 60);
        QVERIFY(X.Run(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(Pointer.x()),
                       QString::number(Pointer.y()), QStringLiteral("keydown"),
                       QStringLiteral("ctrl"), QStringLiteral("click"), QStringLiteral("4"),
                       QStringLiteral("keyup"), QStringLiteral("ctrl")}));
        // The point under the pointer would stay put, but the panel was wholly
        // on the screen and stays so: against the right edge and the top.
        const QRect Zoomed(X.ScreenSize().width() - 330, 0, 330, 190);
        QVERIFY2(WaitFor([&] { return X.Geometry(Run.Panel1) == Zoomed; }),
                 qPrintable(QStringLiteral("Panel1's window is at %1,%2 %3x%4")
                                .arg(X.Geometry(Run.Panel1).x())
                                .arg(X.Geometry(Run.Panel1).y())
                                .arg(X.Geometry(Run.Panel1).width())
                                .arg(X.Geometry(Run.Panel1).height())));
        QCOMPARE(X.BoundingShape(Run.Panel1), QRegion(Zoomed));
        // The die, 132 pixels wide: face 1 drawn at twice its size, on white.
        const QImage Face = FaceColours::OnDie(DrawFace(1, 2), FaceColours::White);
        const QPoint Die = Zoomed.topLeft() + QPoint(100, 54);
        QVERIFY(WaitFor([&] { return Shows(Run.Screen(), Die + QPoint(2, 2), Face); }));
        Run.Screen().save(QStringLiteral("zoom2.png"));
        // The close picture, twice its size too, still ends the program.
        QVERIFY(X.Click(Zoomed.topLeft() + Layout::PictureCentre("imClose") * 2));
        int ExitCode = -1;
        QVERIFY(Run.Vexo.WaitForExit(StartDeadlineMs, ExitCode));
        QCOMPARE(ExitCode, 0);
    }

    void HintShowsWhileAnotherProgramIsActive() {
        TOverlayRun Run;
        const TXSession &X = Run.Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run.Start());
        const QPoint P1 = Run.Panel1Start();
        TWindowBeneath Beneath(X);
        const auto Recorder = Beneath.Open();
        QVERIFY(Recorder);
        QVERIFY(X.Activate(*Recorder));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run.Screen(), P1); }));
        const QImage Before = Run.Screen();

        const QPoint Help = P1 + Layout::PictureCentre("imHelp");
        QVERIFY(X.Run(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(Help.x()), QString::number(Help.y())}));
        QVERIFY2(WaitFor([&] { return Run.Screen() != Before; }, 3000),
                 "no hint appears over the panel");
        Run.Screen().save(QStringLiteral("hint.png"));
        QCOMPARE(X.ActiveWindow(), *Recorder);
        // It goes away by itself after its time, the pointer still resting.
        QVERIFY2(WaitFor([&] { return Run.Screen() == Before; }, 5000),
                 "the hint does not go away");
        QCOMPARE(X.ActiveWindow(), *Recorder);
    }
};

QTEST_GUILESS_MAIN(TestZoomAndHints)
#include "tst_e2e_zoom_and_hints.moc"
