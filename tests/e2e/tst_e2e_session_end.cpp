// The end of the session ends the program as a quit does, whatever it is
// doing: the signals a desktop (SIGTERM), a closing terminal (SIGHUP) and
// Ctrl+C (SIGINT) end programs with, and an X session manager's order to die.
// Its shutdown runs and it exits with code 0 within a second.
#include "Overlay.h"
#include "Poll.h"
#include "Version.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>
#include <memory>

namespace {
enum class TDoing { Rolling, AboutOpen, DragHeld };

constexpr int EndDeadlineMs = 1000;

// Where Panel1 is grabbed (its white body) and where the drag holds it.
constexpr QPoint Grab(5, 60);
constexpr QPoint HeldAt(400, 300);
} // namespace

Q_DECLARE_METATYPE(TDoing)

class TestSessionEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

    // Both panels shown and both their dice rolling.
    bool ShowBothPanelsRolling() {
        const QPoint Panel1Die = Run->Panel1Start() + Layout::LoneDie;
        const QPoint Panel2Die = Layout::Panel2Start + Layout::Panel2Die;
        const QPoint Middle(Layout::DieSize.width() / 2, Layout::DieSize.height() / 2);
        return Run->TapPicture("im2ds") &&
               WaitFor([&] { return Panel2ShownAt(Run->Screen(), Layout::Panel2Start); }) &&
               Run->Session.Click(Panel1Die + Middle) && Run->Session.Click(Panel2Die + Middle) &&
               WaitFor([&] {
                   const QImage Screen = Run->Screen();
                   return FaceShown(Screen, Panel1Die) > 1 && FaceShown(Screen, Panel2Die) > 1;
               });
    }

    bool HoldPanel1Dragged() {
        const QPoint From = Run->Panel1Start() + Grab;
        const QPoint To = HeldAt + Grab;
        return Run->Session.Input({QStringLiteral("mousemove"), QString::number(From.x()),
                                   QString::number(From.y()), QStringLiteral("mousedown"),
                                   QStringLiteral("1"), QStringLiteral("mousemove"),
                                   QString::number(To.x()), QString::number(To.y())}) &&
               WaitFor([&] { return Panel1ShownAt(Run->Screen(), HeldAt); });
    }

    // Waits for the program to end by itself; passes when it exited with code
    // 0 within a second of Since and the sanitizer reported nothing.
    void VerifyEndsCleanly(const QElapsedTimer &Since) {
        int ExitCode = -1;
        const bool Exited = Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode);
        const qint64 TookMs = Since.elapsed();
        if (!Exited && !Run->Vexo.Running())
            QFAIL(qPrintable(QStringLiteral("the program is killed by signal %1").arg(ExitCode)));
        QVERIFY2(Exited, qPrintable(QStringLiteral("the program does not end by itself; stderr: ") +
                                    Run->Vexo.Errors()));
        QVERIFY2(
            ExitCode == 0,
            qPrintable(
                QStringLiteral("exit code %1; stderr: %2").arg(ExitCode).arg(Run->Vexo.Errors())));
        QVERIFY2(TookMs < EndDeadlineMs,
                 qPrintable(QStringLiteral("the program took %1 ms to end").arg(TookMs)));
        QCOMPARE(Run->Vexo.SanitizerReport(), QString());
    }

private slots:
    void cleanup() { Run.reset(); }

    void SignalEndsWithExitCodeZero_data() {
        QTest::addColumn<int>("Signal");
        QTest::addColumn<TDoing>("Doing");
        QTest::addColumn<int>("Again");
        QTest::newRow("SIGTERM while the dice roll") << SIGTERM << TDoing::Rolling << 0;
        QTest::newRow("SIGHUP while the dice roll") << SIGHUP << TDoing::Rolling << 0;
        QTest::newRow("SIGINT while the dice roll") << SIGINT << TDoing::Rolling << 0;
        QTest::newRow("SIGTERM with the about window open") << SIGTERM << TDoing::AboutOpen << 0;
        QTest::newRow("SIGHUP while Panel1 is dragged") << SIGHUP << TDoing::DragHeld << 0;
        QTest::newRow("SIGTERM, then SIGINT again and again until it has ended")
            << SIGTERM << TDoing::Rolling << SIGINT;
    }

    void SignalEndsWithExitCodeZero() {
        QFETCH(int, Signal);
        QFETCH(TDoing, Doing);
        QFETCH(int, Again);
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        QVERIFY(ShowBothPanelsRolling());
        if (Doing == TDoing::AboutOpen) {
            QVERIFY(Run->TapPicture("imHelp"));
            QVERIFY(Run->Vexo.WaitForWindow(AboutTitle, ReactionDeadlineMs));
        }
        if (Doing == TDoing::DragHeld)
            QVERIFY(HoldPanel1Dragged());

        QElapsedTimer Since;
        Since.start();
        QVERIFY(Run->Vexo.Signal(Signal));
        // About one a millisecond through the shutdown and the exit: none of
        // them changes anything.
        const QDeadlineTimer Deadline(EndDeadlineMs);
        while (Again && Run->Vexo.Signal(Again) && !Deadline.hasExpired()) {
            int ExitCode = -1;
            Run->Vexo.WaitForExit(1, ExitCode);
        }
        VerifyEndsCleanly(Since);
    }

    // Started with nohup, the program outlives its terminal; the desktop
    // still ends it.
    void SighupIgnoredFromTheStartStaysIgnored() {
        Run = std::make_unique<TOverlayRun>();
        Run->Vexo.IgnoreAtStart({SIGHUP});
        QVERIFY(Run->Start());
        QVERIFY(Run->Vexo.Signal(SIGHUP));
        QVERIFY(Run->TapPicture("im2ds"));
        QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Layout::Panel2Start); }));
        QVERIFY(Run->Vexo.Running());

        QElapsedTimer Since;
        Since.start();
        QVERIFY(Run->Vexo.Signal(SIGTERM));
        VerifyEndsCleanly(Since);
    }

    // xsm, the X session manager, ends its session as a system shutdown asks
    // it to (SIGTERM): it asks its clients to save themselves, then to die.
    // The program agrees and ends with code 0, and asks to come back in no
    // later session: the saved session holds no command that restarts it.
    void SessionManagerEndsTheSessionWithTheProgramInIt() {
        Run = std::make_unique<TOverlayRun>();
        QTemporaryDir Home;
        QVERIFY(Home.isValid());
        // The session starts with one client only, which tells where the
        // manager listens.
        QFile Startup(Home.filePath(QStringLiteral(".xsmstartup")));
        QVERIFY(Startup.open(QIODevice::WriteOnly));
        Startup.write("sh -c 'echo \"$SESSION_MANAGER\" > \"$HOME/manager\"'\n");
        Startup.close();
        QProcessEnvironment Env = Run->Session.Environment();
        Env.insert(QStringLiteral("HOME"), Home.path());
        QProcess Manager;
        Manager.setProcessEnvironment(Env);
        Manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Manager.start(QStringLiteral("xsm"), {});
        const auto StopManager = qScopeGuard([&] {
            if (Manager.state() != QProcess::NotRunning) {
                Manager.kill();
                Manager.waitForFinished(5000);
            }
        });
        QVERIFY2(Manager.waitForStarted(StartDeadlineMs), qPrintable(Manager.errorString()));
        QFile Address(Home.filePath(QStringLiteral("manager")));
        QVERIFY2(WaitFor([&] { return Address.size() > 0; }, StartDeadlineMs),
                 "xsm does not start its session");
        QVERIFY(Address.open(QIODevice::ReadOnly));
        Run->Vexo.AddEnvironment(QStringLiteral("SESSION_MANAGER"),
                                 QString::fromLocal8Bit(Address.readAll()).trimmed());
        // Qt registers with the manager before it shows a window.
        QVERIFY(Run->Start());
        QVERIFY(ShowBothPanelsRolling());

        QElapsedTimer Since;
        Since.start();
        QVERIFY(::kill(pid_t(Manager.processId()), SIGTERM) == 0);
        VerifyEndsCleanly(Since);
        QVERIFY(Manager.waitForFinished(ReactionDeadlineMs));
        QFile Saved(Home.filePath(QStringLiteral(".XSM-Default")));
        QVERIFY2(Saved.open(QIODevice::ReadOnly), "xsm saved no session");
        const QByteArray Session = Saved.readAll();
        QVERIFY2(!Session.contains(Version::ProgramName), Session.constData());
    }
};

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_e2e_session_end.moc"
