// The ways a user ends the program: each one ends it cleanly, with exit code
// 0, also while dice roll or the about window is open.
#include "Overlay.h"
#include "Poll.h"

#include <QtTest/QTest>

#include <memory>

// Runs the program once per data row in an overlay session of its own, brings it into the state
// the row asks for, then ends it by a tap or through the window manager. The state must be seen on
// screen before the close is sent, or the row would test an idle program. Exit code and sanitizer
// report are read only after the process has ended.
class TestEnding : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    // Also runs after a failed check has left the test early, so no session carries over into the
    // next row.
    void cleanup() { Run.reset(); }

    void EndsWithExitCodeZero_data() {
        QTest::addColumn<bool>("ByClosePicture");
        QTest::addColumn<bool>("DiceRolling");
        QTest::addColumn<bool>("AboutShown");
        QTest::newRow("close picture") << true << false << false;
        QTest::newRow("close request to Panel1's window") << false << false << false;
        QTest::newRow("close picture while the die rolls") << true << true << false;
        QTest::newRow("close request while the die rolls") << false << true << false;
        QTest::newRow("close picture with the about window shown") << true << false << true;
    }

    void EndsWithExitCodeZero() {
        QFETCH(bool, ByClosePicture);
        QFETCH(bool, DiceRolling);
        QFETCH(bool, AboutShown);
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const QPoint Die = Run->Panel1Start() + Layout::LoneDie;
        // The die starts on face 1, so any other reading shows that the tap has set it rolling.
        if (DiceRolling) {
            QVERIFY(Run->Session.Click(Die + QPoint(33, 33)));
            QVERIFY(WaitFor([&] { return FaceShown(Run->Screen(), Die) != 1; }));
        }
        // Two client windows are Panel1's and the about window.
        if (AboutShown) {
            QVERIFY(Run->TapPicture("imHelp"));
            QVERIFY(
                WaitFor([&] { return Run->Session.ClientWindows(Run->Vexo.Pid()).size() == 2; }));
        }

        // With -i, wmctrl takes the window by its number, not its title; -c asks for a close,
        // which the program can handle itself.
        if (ByClosePicture)
            QVERIFY(Run->TapPicture("imClose"));
        else
            QVERIFY(Run->Session.Run(
                QStringLiteral("wmctrl"),
                {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(Run->Panel1)}));
        int ExitCode = -1;
        QVERIFY2(Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode),
                 qPrintable(QStringLiteral("the program does not end by itself; stderr: ") +
                            Run->Vexo.Errors()));
        QVERIFY2(
            ExitCode == 0,
            qPrintable(
                QStringLiteral("exit code %1; stderr: %2").arg(ExitCode).arg(Run->Vexo.Errors())));
        // Leaks are reported as a process exits, so this comes after the wait.
        QCOMPARE(Run->Vexo.SanitizerReport(), QString());
    }
};

QTEST_GUILESS_MAIN(TestEnding)
#include "tst_e2e_ending.moc"
