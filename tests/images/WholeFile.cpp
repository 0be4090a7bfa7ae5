/*
 * Reads a whole file into memory in binary mode, throwing if opening fails.
 */
#include "WholeFile.h"

#include <QtCore/QFile>

#include <stdexcept>

QByteArray ReadWholeFile(const QString &Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + Path.toStdString());
    return File.readAll();
}
