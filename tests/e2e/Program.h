#pragma once
#include "XSession.h"

#include <QtCore/QProcess>
#include <QtCore/QString>

#include <optional>

// A program started on a test display, watched from outside: its windows, its
// standard streams and how it ends. Stopped (killed if need be) when the test
// lets go of it.
class TProgram {
public:
    TProgram(const TXSession &Session, QString Path, QStringList Arguments = {});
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
    QProcess Process;
    QByteArray ErrorText;
};
