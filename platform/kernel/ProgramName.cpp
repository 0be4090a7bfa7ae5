#include "ProgramName.h"

#include <QtCore/QCoreApplication>

QByteArray ProgramName() {
    const QString Name = QCoreApplication::applicationName();
    // A program that named itself nothing still prefixes its messages.
    return Name.isEmpty() ? QByteArrayLiteral("program") : Name.toLocal8Bit();
}
