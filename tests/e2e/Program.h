#pragma once
#include "XSession.h"

#include <QtCore/QList>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <optional>

// LSAN_OPTIONS for a program under test, however it is started: leaks inside
// system libraries (D-Bus) are not the program's, anything else the leak
// checker finds still fails its exit code.
QString LeakCheckOptions();
// The sanitizers' report in a program's standard error, if it holds one.
QString SanitizerReportIn(const QString &Errors);

// A program started on a test display, watched from outside: its windows, its
// standard streams and how it ends. Stopped (killed if need be) when the test
// lets go of it.
class TProgram {
public:
    // Where the program shows its windows: on the session's X display, or as
    // a native client of its Wayland compositor.
    enum class TClient { X11, Wayland };

    TProgram(const TXSession &Session, QString Path, QStringList Arguments = {},
             TClient Client = TClient::X11);
    ~TProgram();
    TProgram(const TProgram &) = delete;
    TProgram &operator=(const TProgram &) = delete;

    // A variable added to the program's environment by the next Start.
    void AddEnvironment(const QString &Name, const QString &Value);
    // A variable the next Start leaves out of the program's environment.
    void RemoveEnvironment(const QString &Name);
    // Signals the next Start leaves ignored, as nohup does SIGHUP; the others
    // that end a program start at their defaults, as from a terminal,
    // whatever the test runner ignores.
    void IgnoreAtStart(QList<int> Signals) { Ignored = std::move(Signals); }
    bool Start();
    qint64 Pid() const { return Process.processId(); }
    bool Running() const { return Process.state() != QProcess::NotRunning; }

    // The first viewable top-level window of the program named Title.
    std::optional<TXSession::TWindow> WaitForWindow(const QString &Title, int DeadlineMs) const;
    // The program's top-level windows named Title that are mapped.
    QList<TXSession::TWindow> WindowsNamed(const QString &Title) const;

    // The next line the program writes on its standard output.
    std::optional<QString> ReadLine(int DeadlineMs);
    // The next line on its standard output that Wanted matches, skipping the
    // lines before it.
    std::optional<QString> ReadLineMatching(const QRegularExpression &Wanted, int DeadlineMs);

    // Sends the program a signal, as its desktop or terminal would.
    bool Signal(int Number) const;
    // Waits for the program to end by itself: true when it exited normally
    // (not by a signal), with its code in ExitCode.
    bool WaitForExit(int DeadlineMs, int &ExitCode);
    // Everything on the program's standard error so far.
    QString Errors();
    // The sanitizer's report, if the program wrote one.
    QString SanitizerReport();

private:
    const TXSession &Session;
    QString Path;
    QStringList Arguments;
    TClient Client;
    QProcessEnvironment Added;
    QStringList Removed;
    QList<int> Ignored;
    QProcess Process;
    QByteArray ErrorText;
};
