// The end of the session gets through the modal error box, which runs a loop
// of its own: the box closes, the message loop ends and Run gives exit code 0.
#include "ModalBox.h"
#include "platform/application/Application.h"
#include "platform/kernel/ExceptionGuard.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <csignal>
#include <stdexcept>

namespace {
// Far beyond what the end takes: the box is closed and the loop ended with
// another code.
constexpr int StuckMs = 10000;
} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void EndOfSessionGetsThroughTheErrorBox_data() {
        QTest::addColumn<int>("Signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
        // The X session manager's order to die reaches the application so.
        QTest::newRow("quit event") << 0;
    }

    void EndOfSessionGetsThroughTheErrorBox() {
        QFETCH(int, Signal);
        int Argc = 1;
        char Name[] = "tst_session_end";
        char *Argv[] = {Name, nullptr};
        TApplication Program(Argc, Argv);
        bool BoxShown = false;
        WhenMessageBoxShown([&](QMessageBox &) {
            BoxShown = true;
            if (Signal) {
                std::raise(Signal);
            } else {
                QEvent Quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &Quit);
            }
        });
        QTimer::singleShot(0,
                           [] { RunGuarded([] { throw std::runtime_error("Face illisible"); }); });
        QTimer Stuck;
        Stuck.callOnTimeout([] {
            if (QWidget *Box = QApplication::activeModalWidget())
                Box->close();
            QCoreApplication::exit(1);
        });
        Stuck.start(StuckMs);

        QCOMPARE(Program.Run(), 0);
        QVERIFY(BoxShown);
    }
};

QTEST_APPLESS_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
