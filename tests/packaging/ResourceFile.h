#pragma once
// Reads a compiled Windows resource file (.res): a sequence of records, each
// a RESOURCEHEADER followed by its data, both aligned on four bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace ResourceFile {

// A resource's type or name is either a number or a text.
using NameOrId = std::variant<quint16, QString>;

inline constexpr quint16 RtIcon = 3;
inline constexpr quint16 RtGroupIcon = 14;
inline constexpr quint16 RtVersion = 16;

struct Resource {
    NameOrId Type;
    NameOrId Name;
    quint16 MemoryFlags = 0;
    quint16 LanguageId = 0;
    QByteArray Data;
};

// Throws std::runtime_error when the bytes are not a well-formed .res file.
// The empty record every .res file starts with is left out.
QList<Resource> Parse(const QByteArray &bytes);

QString Describe(const NameOrId &nameOrId);

} // namespace ResourceFile
