#include "CommandLine.h"
#include "StartAsAsked.h"
#include "Translations.h"
#include "Version.h"
#include "apropos.h"
#include "f80.h"
#include "platform/application/Application.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    // Before the display is opened: --help and --version answer without one.
    const TCommandLine Asked = CommandLine::Read(CommandLine::Arguments(argc, argv));
    if (Asked.ExitCode) {
        std::fputs(qUtf8Printable(Asked.Message), *Asked.ExitCode == 0 ? stdout : stderr);
        return *Asked.ExitCode;
    }

    // Given to Qt before the application object, which the layer's messages
    // begin with from the first: the class of every window (WM_CLASS), which
    // the desktop entry names as its StartupWMClass; and the entry itself,
    // which Wayland's app id gives.
    QCoreApplication::setApplicationName(QString::fromLatin1(Version::ProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Version::AppId));
    TApplication Program(argc, argv);
    InstallTranslations(Asked.Options.Language);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version::FileVersion));
    try {
        Application->SetTitle(QString::fromUtf8(Version::ProductTitle));
        Application->CreateForm(fmDe);
        Application->CreateForm(FormPropos);
        StartAsAsked(*fmDe, Asked.Options);
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "%s: cannot create its windows: %s\n", Version::ProgramName,
                     Error.what());
        return 1;
    }
    return Application->Run();
}
