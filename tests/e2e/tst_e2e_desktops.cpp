// The overlay on each desktop schools run, with its own window manager:
// Panel1 stays in front of a window the user opens and activates after the
// program, a tap beside the panel reaches that window, a tap on a die rolls
// it without taking the focus, a drag moves the panel's window where the
// pointer takes it, and the close picture ends the program.
#include "Overlay.h"
#include "Poll.h"

#include <QtTest/QTest>

#include <memory>

Q_DECLARE_METATYPE(TDesktop)

class TestDesktops : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    void cleanup() {
        if (Run)
            QCOMPARE(Run->Vexo.SanitizerReport(), QString());
        Run.reset();
    }

    void Panel1StaysInFrontAndLetsTapsThrough_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop :
             {TDesktop::Openbox, TDesktop::Mutter, TDesktop::KWin, TDesktop::Xfwm4})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    void Panel1StaysInFrontAndLetsTapsThrough() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        if (Desktop == TDesktop::Mutter || Desktop == TDesktop::Xfwm4)
            QVERIFY2(X.Compositing(), "no compositing manager runs");
        QVERIFY(Run->Start());
        const QPoint P1 = Run->Panel1Start();
        // Where the program put it, undecorated, not moved by the desktop.
        QCOMPARE(X.Geometry(Run->Panel1), QRect(P1, Layout::Panel1Size));
        QCOMPARE(X.FrameGeometry(Run->Panel1), QRect(P1, Layout::Panel1Size));
        // Shown without asking for the user's attention, as an ordinary
        // start would (GNOME announces such a window, Plasma lights up its
        // taskbar entry).
        QVERIFY2(!X.AtomsOf(Run->Panel1, "_NET_WM_STATE")
                      .contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")),
                 qPrintable(X.AtomsOf(Run->Panel1, "_NET_WM_STATE").join(' ')));

        // A window opened and activated after the program: large, but not the
        // screen's size, which some desktops would lift above every other.
        const QSize Size = X.ScreenSize();
        TProgram Beneath(X, QStringLiteral(CLICK_RECORDER), WindowBeneathArguments(Size));
        QVERIFY(Beneath.Start());
        const auto BeneathWindow =
            Beneath.WaitForWindow(QStringLiteral("click recorder"), StartDeadlineMs);
        QVERIFY(BeneathWindow);
        const QPoint Beside = P1 + QPoint(40, Layout::Panel1Size.height() + 20);
        QVERIFY(WaitFor([&] { return Run->Screen().pixel(Beside) == RecorderGreen; }));
        QVERIFY(X.Run(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                       QString::number(*BeneathWindow)}));
        QVERIFY(WaitFor([&] { return X.ActiveWindow() == *BeneathWindow; }));
        const auto InFront = [&] {
            const QList<TXSession::TWindow> Stack = X.StackingOrder();
            return Stack.indexOf(Run->Panel1) > Stack.indexOf(*BeneathWindow) &&
                   Panel1ShownAt(Run->Screen(), P1);
        };
        QVERIFY2(WaitFor(InFront), "Panel1 is not in front of the window activated after it");

        // A tap beside the panel reaches the window, which repaints itself.
        QVERIFY(X.Click(Beside));
        QCOMPARE(Beneath.ReadLine(ReactionDeadlineMs).value_or(QString()),
                 QStringLiteral("click %1 %2").arg(Beside.x()).arg(Beside.y()));
        QVERIFY(WaitFor([&] { return Run->Screen().pixel(Beside) == RecorderYellow; }));
        QVERIFY(InFront());

        // A tap on the die rolls it, and the focus stays where it was.
        const QPoint Die = P1 + Layout::LoneDie;
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QVERIFY2(WaitFor([&] { return FaceShown(Run->Screen(), Die) != 1; }),
                 "the die does not roll");
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);
        QVERIFY(InFront());

        // Dragged by its white body, the window follows the pointer and stays
        // where it is let go, in front.
        const QPoint Grab(5, 60);
        const QPoint Moved(400, 300);
        QVERIFY(X.Drag(P1 + Grab, Moved + Grab, 3, 1, [&](QPoint Pointer) {
            return X.Geometry(Run->Panel1).topLeft() == Pointer - Grab;
        }));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Moved); }));
        QCOMPARE(X.Geometry(Run->Panel1), QRect(Moved, Layout::Panel1Size));
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);

        QVERIFY(Run->TapPicture("imClose", Moved));
        int ExitCode = -1;
        QVERIFY2(
            Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode),
            qPrintable(QStringLiteral("the program does not end; stderr: ") + Run->Vexo.Errors()));
        QCOMPARE(ExitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestDesktops)
#include "tst_e2e_desktops.moc"
