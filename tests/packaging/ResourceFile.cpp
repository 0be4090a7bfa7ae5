/*
 * Turns the bytes of a .res file into a list of resources in one forward pass, with a single
 * ByteReader that moves from record to record and throws when one runs past the end.
 */
#include "ResourceFile.h"

#include "ByteReader.h"

namespace ResourceFile {

namespace {

NameOrId ReadNameOrId(ByteReader &reader) {
    // A first unit of 0xFFFF announces a number in the next one. Any other unit is already part of
    // the text, so it is only peeked at.
    if (reader.PeekU16() == 0xFFFF) {
        reader.U16();
        return reader.U16();
    }
    return reader.Utf16Z();
}

} // namespace

QList<Resource> Parse(const QByteArray &bytes) {
    QList<Resource> resources;
    ByteReader reader(bytes);
    bool first = true;
    while (!reader.AtEnd()) {
        const qsizetype start = reader.Position();
        const quint32 dataSize = reader.U32();
        const quint32 headerSize = reader.U32();
        Resource resource;
        resource.Type = ReadNameOrId(reader);
        resource.Name = ReadNameOrId(reader);
        reader.AlignTo4(0);
        reader.U32(); // DataVersion
        resource.MemoryFlags = reader.U16();
        resource.LanguageId = reader.U16();
        reader.U32(); // Version
        reader.U32(); // Characteristics
        // With numbers for both type and name the header takes 8 + 4 + 4 + 16 = 32 bytes; a text
        // makes it longer.
        if (reader.Position() - start != qsizetype(headerSize))
            throw std::runtime_error("resource header size does not match its fields");
        resource.Data = reader.Bytes(dataSize);
        reader.AlignTo4(0);
        // Every .res file opens with an empty record that marks it as 32-bit.
        if (first && dataSize == 0 && resource.Type == NameOrId(quint16(0))) {
            first = false;
            continue;
        }
        // From here on an empty record of type 0 is kept like any other.
        first = false;
        resources.append(resource);
    }
    return resources;
}

QString Describe(const NameOrId &nameOrId) {
    if (const auto *id = std::get_if<quint16>(&nameOrId))
        return QString::number(*id);
    return QLatin1Char('"') + std::get<QString>(nameOrId) + QLatin1Char('"');
}

} // namespace ResourceFile
