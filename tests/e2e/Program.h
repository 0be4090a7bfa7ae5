#pragma once
#include "XSession.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <optional>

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
    QProcess Process;
    QByteArray ErrorText;
};
