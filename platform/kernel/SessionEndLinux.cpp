#include "SessionEnd.h"

#include "ProgramName.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QSocketNotifier>
#include <QtGui/QGuiApplication>
#include <QtGui/QSessionManager>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

namespace {
// Counts the ending signals. It is never closed, so that a signal that comes
// during shutdown or after finds it open and changes nothing.
int EndSignals = -1;

// Only what is safe in a signal handler: one write that cannot block, and
// errno as the interrupted code left it.
void CountEndSignal(int) {
    const int InterruptedErrno = errno;
    const std::uint64_t One = 1;
    [[maybe_unused]] const ssize_t Written = write(EndSignals, &One, sizeof One);
    errno = InterruptedErrno;
}

void ForgetSignals() {
    std::uint64_t Count = 0;
    [[maybe_unused]] const ssize_t Read = read(EndSignals, &Count, sizeof Count);
}

class TSessionEnd : public QObject {
public:
    explicit TSessionEnd(std::function<void()> End) : QObject(qApp), End(std::move(End)) {
        qApp->installEventFilter(this);
#if QT_CONFIG(sessionmanager)
        // The program keeps no state: a session restored later starts
        // without it. Qt asks the manager to restart it by default.
        const auto RestartNever = [](QSessionManager &Manager) {
            Manager.setRestartHint(QSessionManager::RestartNever);
        };
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, RestartNever);
        connect(qGuiApp, &QGuiApplication::saveStateRequest, this, RestartNever);
#endif
    }

    // Ends at the first ending signal, in whichever loop runs then.
    void HearSignals() {
        auto *Notifier = new QSocketNotifier(EndSignals, QSocketNotifier::Read, this);
        connect(Notifier, &QSocketNotifier::activated, this, [this, Notifier] {
            Notifier->setEnabled(false);
            ForgetSignals();
            EndOnce();
        });
    }

protected:
    // The X session manager's order to die reaches the application as a quit
    // event. Qt answers one by asking each window to close and drops it at
    // the first that refuses; ours all refuse and hand the request to their
    // form, so whether the program ended would hang on which window Qt asked
    // first. It ends by its one path instead.
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Watched != qApp || Event->type() != QEvent::Quit)
            return false;
        EndOnce();
        return true;
    }

private:
    void EndOnce() {
        if (Ended)
            return;
        Ended = true;
        End();
    }

    std::function<void()> End;
    bool Ended = false;
};

bool OpenEndSignals() {
    // Signals that came after an earlier application object ended are not
    // for this one.
    if (EndSignals >= 0)
        ForgetSignals();
    else
        EndSignals = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return EndSignals >= 0;
}

void InstallEndSignalHandlers() {
    struct sigaction Action = {};
    Action.sa_handler = CountEndSignal;
    sigemptyset(&Action.sa_mask);
    // A system call that the signal interrupts carries on.
    Action.sa_flags = SA_RESTART;
    for (const int Signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal ignored from the start stays ignored: started with nohup,
        // the program outlives its terminal; started in the background of a
        // script, Ctrl+C is not for it.
        struct sigaction Before = {};
        if (sigaction(Signal, nullptr, &Before) == 0 && Before.sa_handler == SIG_IGN)
            continue;
        sigaction(Signal, &Action, nullptr);
    }
}
} // namespace

void EndWithSession(std::function<void()> End) {
    auto *Watch = new TSessionEnd(std::move(End));
    if (!OpenEndSignals()) {
        std::perror(
            (ProgramName() + ": the signals that end a session cannot be heard").constData());
        return;
    }
    Watch->HearSignals();
    InstallEndSignalHandlers();
}
