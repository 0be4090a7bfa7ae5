/*
 * Walks a PE image from its DOS header to the section table, then reads the resource directory as
 * a tree of three levels and returns one flat list of resources. Parse collects the sections
 * first, because the headers give addresses in the loaded image and these must be turned into file
 * offsets before anything can be read. Within the tree, offsets count from the resource root, but
 * the data entries at its leaves hold image addresses again and go back through the sections.
 */
#include "PeResources.h"

#include "ByteReader.h"

#include <stdexcept>

namespace {

struct TSection {
    quint32 VirtualAddress = 0;
    quint32 VirtualSize = 0;
    quint32 RawOffset = 0;
    quint32 RawSize = 0;
};

// An address in the loaded image, as a place in the file.
qsizetype FileOffset(const QList<TSection> &Sections, quint32 Rva) {
    for (const TSection &Section : Sections) {
        // The larger of the two sizes is used because they can differ either way: raw data is
        // padded to the file alignment, while memory may extend past what the file holds.
        const quint32 Size = std::max(Section.VirtualSize, Section.RawSize);
        // The first test keeps the unsigned subtraction from wrapping. With VirtualAddress 0x3000
        // and RawOffset 0x1200, address 0x3010 lies 0x10 into the section and maps to 0x1210.
        if (Rva >= Section.VirtualAddress && Rva - Section.VirtualAddress < Size)
            return qsizetype(Section.RawOffset) + (Rva - Section.VirtualAddress);
    }
    throw std::runtime_error("an address outside every section");
}

// Marks a string name in an entry's first field and a subdirectory in its second; the remaining 31
// bits are an offset from the root.
constexpr quint32 HighBit = 0x80000000u;

class TTreeReader {
public:
    TTreeReader(const QByteArray &Image, const QList<TSection> &Sections, qsizetype Root)
        : Image(Image), Sections(Sections), Root(Root) {}

    QList<ResourceFile::Resource> Read() {
        QList<ResourceFile::Resource> Found;
        for (const auto &[Type, TypeDir] : Entries(0, true))
            for (const auto &[Name, NameDir] : Entries(TypeDir, true))
                for (const auto &[Language, Data] : Entries(NameDir, false)) {
                    // A data entry takes 16 bytes, of which only the address and the size are used
                    // here.
                    ByteReader Entry(Image, Root + Data, Root + Data + 16);
                    const quint32 Rva = Entry.U32();
                    const quint32 Size = Entry.U32();
                    ResourceFile::Resource Resource;
                    Resource.Type = Type;
                    Resource.Name = Name;
                    Resource.LanguageId = std::get<quint16>(Language);
                    ByteReader Bytes(Image, FileOffset(Sections, Rva));
                    Resource.Data = Bytes.Bytes(Size);
                    Found.append(Resource);
                }
        return Found;
    }

private:
    // The entries of one directory: each a name or number, and the offset of
    // what it leads to (a directory when Directories, else a data entry).
    QList<std::pair<ResourceFile::NameOrId, quint32>> Entries(quint32 Offset, bool Directories) {
        ByteReader Dir(Image, Root + Offset);
        Dir.Bytes(12); // characteristics, date, version
        // Named and numbered entries are counted separately but stored in one run, so the sum
        // covers both.
        const int Count = Dir.U16() + Dir.U16();
        QList<std::pair<ResourceFile::NameOrId, quint32>> List;
        for (int I = 0; I < Count; ++I) {
            const quint32 Name = Dir.U32();
            const quint32 Target = Dir.U32();
            if (bool(Target & HighBit) != Directories)
                throw std::runtime_error("the resource tree is not three levels deep");
            List.append({NameOf(Name), Target & ~HighBit});
        }
        return List;
    }

    ResourceFile::NameOrId NameOf(quint32 Name) const {
        if (!(Name & HighBit))
            return quint16(Name);
        ByteReader Text(Image, Root + (Name & ~HighBit));
        // The string is stored as a count of UTF-16 units followed by the units, with no
        // terminator to look for.
        const int Length = Text.U16();
        QString Value;
        for (int I = 0; I < Length; ++I)
            Value.append(QChar(Text.U16()));
        return Value;
    }

    // Both references must outlive the reader; Parse uses it within a single expression while they
    // are alive.
    const QByteArray &Image;
    const QList<TSection> &Sections;
    qsizetype Root;
};

} // namespace

QList<ResourceFile::Resource> PeResources::Parse(const QByteArray &Image) {
    ByteReader Dos(Image, 0x3C);
    const quint32 PeOffset = Dos.U32();
    ByteReader Pe(Image, PeOffset);
    if (Pe.U32() != 0x00004550u)
        throw std::runtime_error("no PE signature");
    Pe.U16(); // machine
    const int SectionCount = Pe.U16();
    Pe.Bytes(12); // date, symbols
    const quint16 OptionalSize = Pe.U16();
    Pe.U16(); // characteristics
    const qsizetype Optional = Pe.Position();
    const quint16 Magic = Pe.PeekU16();
    // The data directories follow the optional header's fixed part, which
    // is longer in a 64-bit image.
    const qsizetype Directories = Optional + (Magic == 0x20B ? 112 : 96);
    // Each directory is an address and a size of 4 bytes each, and resources are the third, so the
    // entry is 16 bytes in.
    ByteReader ResourceEntry(Image, Directories + 2 * 8);
    const quint32 ResourceRva = ResourceEntry.U32();
    if (ResourceRva == 0)
        throw std::runtime_error("the image has no resources");

    QList<TSection> Sections;
    // The section table begins where the optional header ends by its own stated size, whatever
    // number of directories it carries.
    ByteReader Table(Image, Optional + OptionalSize);
    for (int I = 0; I < SectionCount; ++I) {
        Table.Bytes(8); // name
        TSection Section;
        Section.VirtualSize = Table.U32();
        Section.VirtualAddress = Table.U32();
        Section.RawSize = Table.U32();
        Section.RawOffset = Table.U32();
        Table.Bytes(16); // relocations, line numbers, characteristics
        Sections.append(Section);
    }
    return TTreeReader(Image, Sections, FileOffset(Sections, ResourceRva)).Read();
}
