#include "Version.h"
#include "apropos.h"
#include "f80.h"
#include "platform/Application.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    TApplication Program(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexo-des"));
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
