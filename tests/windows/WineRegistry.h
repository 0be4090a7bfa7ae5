#pragma once
// Reads a key of wine's registry, with its subkeys, as `wine reg export`
// writes it: the values that Windows programs and the tests look at.

#include <QtCore/QMap>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

#include <optional>

namespace WineRegistry {

// A key's values by name ("" for the default value): strings as they are,
// numbers as "dword:0000040c", other types as the export writes them.
using TValues = QMap<QString, QString>;

// Key and every key below it, by their full paths as the export spells them
// ("HKEY_LOCAL_MACHINE\\Software\\..."), in the prefix Environment names;
// nullopt when the key does not exist.
std::optional<QMap<QString, TValues>> Export(const QProcessEnvironment &Environment,
                                             const QString &Key);

// Sets a number (REG_DWORD).
bool SetNumber(const QProcessEnvironment &Environment, const QString &Key, const QString &Name,
               quint32 Value);

} // namespace WineRegistry
