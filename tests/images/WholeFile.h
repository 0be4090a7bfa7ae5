#pragma once
#include <QtCore/QByteArray>

class QString;

// The bytes of the file at Path; throws std::runtime_error when it cannot be read.
QByteArray ReadWholeFile(const QString &Path);
