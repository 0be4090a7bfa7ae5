#include "Translations.h"
#include "Version.h"
#include "apropos.h"
#include "f80.h"
#include "platform/Application.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    TApplication Program(argc, argv);
    InstallTranslations(QString());
    // The class of every window (WM_CLASS), which the desktop entry names as
    // its StartupWMClass; and the entry itself, which Wayland's app id gives.
    QCoreApplication::setApplicationName(QStringLiteral("vexo-des"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.VexoDes"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version::FileVersion));
    try {
        Application->SetTitle(QString::fromUtf8(Version::ProductTitle));
        Application->CreateForm(fmDe);
        Application->CreateForm(FormPropos);
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "vexo-des: cannot create its windows: %s\n", Error.what());
        return 1;
    }
    return Application->Run();
}
