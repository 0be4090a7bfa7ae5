#pragma once
// Reads a Windows Installer package (.msi) back as msitools' msiinfo prints
// it: the rows of a table, the value of a property, the bytes of a stream.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace MsiTables {

// The names of the package's tables, as `msiinfo tables` lists them.
QStringList Tables(const QString &Package);
// Every row of Table, its columns in the table's order; nullopt when msiinfo
// cannot read it.
std::optional<QList<QStringList>> Rows(const QString &Package, const QString &Table);
// The Property table's value of Name; nullopt when it has none.
std::optional<QString> Property(const QString &Package, const QString &Name);
// The bytes of one of the package's streams (an icon of the Icon table is
// "Icon.<its name>").
QByteArray Stream(const QString &Package, const QString &Name);

} // namespace MsiTables
