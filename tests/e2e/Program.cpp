/*
 * Runs one child process on a session's display and follows it through its windows, its output and
 * its exit. Start builds the environment and signal settings from what AddEnvironment,
 * RemoveEnvironment and IgnoreAtStart recorded, so those calls come first. Waits for a window or a
 * line give up early once the process has ended.
 */
#include "Program.h"

#include "Poll.h"

#include <QtCore/QDeadlineTimer>

#include <csignal>

QString LeakCheckOptions() {
    return QStringLiteral("suppressions=" VEXO_E2E_DIR "/lsan.supp:print_suppressions=0");
}

QString SanitizerReportIn(const QString &Errors) {
    if (Errors.contains(QLatin1String("ERROR: AddressSanitizer")) ||
        Errors.contains(QLatin1String("runtime error:")))
        return Errors;
    return {};
}

TProgram::TProgram(const TXSession &Session, QString Path, QStringList Arguments, TClient Client)
    : Session(Session), Path(std::move(Path)), Arguments(std::move(Arguments)), Client(Client) {}

TProgram::~TProgram() {
    // Kills outright, since the program may have been started ignoring the gentler signals, then
    // waits so that the process is gone before its QProcess is.
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.kill();
    Process.waitForFinished(5000);
}

bool TProgram::Start() {
    QProcessEnvironment Env =
        Client == TClient::X11 ? Session.Environment() : Session.WaylandEnvironment();
    Env.insert(QStringLiteral("LSAN_OPTIONS"), LeakCheckOptions());
    // The texts the tests read are the program's own French, whatever language
    // the machine running them is set to (a test may still ask for another).
    Env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    // Added comes after the defaults, so a test's own LANGUAGE wins. A name is never in both Added
    // and Removed: the later of the two calls takes it out of the other.
    Env.insert(Added);
    for (const QString &Name : Removed)
        Env.remove(Name);
    Process.setProcessEnvironment(Env);
    // Runs in the child before the program is loaded. Ignored signals stay ignored across exec, so
    // without the reset to SIG_DFL the test runner's settings would leak in.
    Process.setChildProcessModifier([Ignored = Ignored] {
        for (const int Signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(Signal, Ignored.contains(Signal) ? SIG_IGN : SIG_DFL);
    });
    Process.start(Path, Arguments);
    return Process.waitForStarted(StartDeadlineMs);
}

void TProgram::AddEnvironment(const QString &Name, const QString &Value) {
    Added.insert(Name, Value);
    Removed.removeAll(Name);
}

void TProgram::RemoveEnvironment(const QString &Name) {
    Added.remove(Name);
    Removed << Name;
}

bool TProgram::Signal(int Number) const {
    // Running is asked first because the process id is 0 when nothing runs, and kill with 0
    // signals the test's own process group.
    return Running() && ::kill(pid_t(Pid()), Number) == 0;
}

QList<TXSession::TWindow> TProgram::WindowsNamed(const QString &Title) const {
    QList<TXSession::TWindow> Named;
    for (const TXSession::TWindow Window : Session.ClientWindows(Pid()))
        if (Session.NetWmName(Window) == Title && Session.Mapped(Window))
            Named.append(Window);
    return Named;
}

std::optional<TXSession::TWindow> TProgram::WaitForWindow(const QString &Title,
                                                          int DeadlineMs) const {
    std::optional<TXSession::TWindow> Found;
    WaitFor(
        [&] {
            const QList<TXSession::TWindow> Named = WindowsNamed(Title);
            if (!Named.isEmpty())
                Found = Named.front();
            // Stops on the program's end too, with Found still empty, instead of sitting out the
            // deadline.
            return Found.has_value() || Process.state() == QProcess::NotRunning;
        },
        DeadlineMs);
    return Found;
}

std::optional<QString> TProgram::ReadLine(int DeadlineMs) {
    QDeadlineTimer Deadline(DeadlineMs);
    // Buffered lines are asked for first, so output left by an ended program can still be read.
    while (!Process.canReadLine()) {
        if (Deadline.hasExpired() || Process.state() == QProcess::NotRunning)
            return std::nullopt;
        Process.waitForReadyRead(50);
    }
    return QString::fromUtf8(Process.readLine()).trimmed();
}

std::optional<QString> TProgram::ReadLineMatching(const QRegularExpression &Wanted,
                                                  int DeadlineMs) {
    // One deadline covers all the lines; those that do not match are consumed and lost to later
    // reads.
    QDeadlineTimer Deadline(DeadlineMs);
    while (const std::optional<QString> Line = ReadLine(int(Deadline.remainingTime())))
        if (Wanted.match(*Line).hasMatch())
            return Line;
    return std::nullopt;
}

bool TProgram::WaitForExit(int DeadlineMs, int &ExitCode) {
    // waitForFinished returns false for a process that has already ended, hence the look at its
    // state.
    if (Process.state() != QProcess::NotRunning && !Process.waitForFinished(DeadlineMs))
        return false;
    ExitCode = Process.exitCode();
    return Process.exitStatus() == QProcess::NormalExit;
}

QString TProgram::Errors() {
    // Reading empties QProcess's buffer, so the bytes are gathered here; decoding them together
    // keeps a character split between two reads whole.
    ErrorText += Process.readAllStandardError();
    return QString::fromUtf8(ErrorText);
}

QString TProgram::SanitizerReport() {
    return SanitizerReportIn(Errors());
}
