// A screen that becomes smaller while the program runs, as when a projector
// is plugged in: 1280x800 lowered to 1024x768. Each panel that would leave
// the screen comes back to the nearest place on it, whole.
#include "Overlay.h"
#include "Poll.h"

#include <QtTest/QTest>

#include <memory>

#include <unistd.h>

// Runs the overlay in an X session of its own for each data row, lowers the screen size with
// xrandr and checks where the panels end up. Window geometry and the picture on the screen are
// both checked, since a window can have moved before its picture is drawn there. Run holds the
// session and the program from the test body until cleanup.
class TestScreenSize : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    // QtTest calls this after each row, also when a check returned early or the row was skipped
    // with Run still null.
    void cleanup() { EndRun(Run); }

    void PanelsComeBackOntoASmallerScreen_data() {
        QTest::addColumn<bool>("SeparateDice");
        QTest::addColumn<QPoint>("Panel2At");
        QTest::addColumn<QPoint>("Panel2After");
        // The points stay unused here, because SeparateDice is false.
        QTest::newRow("Panel1 in its starting place") << false << QPoint() << QPoint();
        // Panel2 dragged to the bottom-right corner of the larger screen.
        QTest::newRow("Panel2 near the bottom-right corner")
            << true << QPoint(1180, 690) << QPoint(1024 - 72, 768 - 95);
        // This spot needs no correction: the panel ends at 372 by 495, so it must not move.
        QTest::newRow("Panel2 still on the smaller screen")
            << true << QPoint(300, 400) << QPoint(300, 400);
    }

    void PanelsComeBackOntoASmallerScreen() {
        QFETCH(bool, SeparateDice);
        QFETCH(QPoint, Panel2At);
        QFETCH(QPoint, Panel2After);
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        Run = std::make_unique<TOverlayRun>(
            TSessionSetup{QSize(1280, 800), TDesktop::Openbox, {QSize(1024, 768)}});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Start());
        // 1115 + 165 = 1280, so Panel1 touches the right edge and any narrower screen cuts it off.
        QCOMPARE(X.Geometry(Run->Panel1), QRect(QPoint(1115, 3), Layout::Panel1Size));
        // Stays empty when the dice are not separated, which skips the Panel2 checks below.
        std::optional<TXSession::TWindow> Panel2;
        if (SeparateDice) {
            QVERIFY(Run->TapPicture("im2ds"));
            QVERIFY(WaitFor([&] { return (Panel2 = Run->Panel2()).has_value(); }));
            const QPoint Grab(36, 13);
            // Grab is added to both ends, so the panel's top-left corner, not the pointer, lands
            // on Panel2At.
            QVERIFY(X.Drag(Layout::Panel2Start + Grab, Panel2At + Grab, 4, 1, [&](QPoint Pointer) {
                return Panel2ShownAt(Run->Screen(), Pointer - Grab);
            }));
            QVERIFY(WaitFor([&] { return X.Geometry(*Panel2).topLeft() == Panel2At; }));
        }

        QVERIFY(
            X.Run(QStringLiteral("xrandr"), {QStringLiteral("-s"), QStringLiteral("1024x768")}));
        QVERIFY(WaitFor([&] { return X.ScreenSize() == QSize(1024, 768); }));
        const QRect Smaller(0, 0, 1024, 768);
        // Only x changes, from 1115 to 859; y still fits.
        const QPoint Panel1After(1024 - 165, 3);
        QVERIFY2(WaitFor([&] { return Smaller.contains(X.Geometry(Run->Panel1)); }),
                 qPrintable(QStringLiteral("Panel1's window stays %1 on a 1024x768 screen")
                                .arg(Describe(X.Geometry(Run->Panel1)))));
        QCOMPARE(X.Geometry(Run->Panel1), QRect(Panel1After, Layout::Panel1Size));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Panel1After); }));
        if (Panel2) {
            QVERIFY2(WaitFor([&] { return X.Geometry(*Panel2).topLeft() == Panel2After; }),
                     qPrintable(QStringLiteral("Panel2's window is %1 on a 1024x768 screen")
                                    .arg(Describe(X.Geometry(*Panel2)))));
            QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Panel2After); }));
        }

        // Still working where it now is.
        QVERIFY(Run->TapPicture("imClose", Panel1After));
        int ExitCode = -1;
        QVERIFY(Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode));
        QCOMPARE(ExitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestScreenSize)
#include "tst_e2e_screen_size.moc"
