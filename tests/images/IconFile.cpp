/*
 * Reads an icon's directory fields and first entry, then follows that entry's offset to the bitmap
 * header and the mask, while Qt decodes the picture separately from the same bytes.
 */
#include "IconFile.h"

#include "ByteReader.h"
#include "WholeFile.h"

#include <QtCore/QString>

#include <stdexcept>

TIconFile TIconFile::Read(const QString &Path) {
    const QByteArray Bytes = ReadWholeFile(Path);
    ByteReader Reader(Bytes);
    TIconFile Icon;
    Icon.Reserved = Reader.U16();
    Icon.Type = Reader.U16();
    Icon.Count = Reader.U16();
    TEntry &Entry = Icon.Entry;
    Entry.Width = Reader.U8();
    Entry.Height = Reader.U8();
    Entry.ColourCount = Reader.U8();
    Entry.Reserved = Reader.U8();
    Entry.Planes = Reader.U16();
    Entry.BitCount = Reader.U16();
    Entry.Bytes = Reader.U32();
    Entry.Offset = Reader.U32();

    ByteReader Image(Bytes, Entry.Offset);
    Icon.Header = TBitmapHeader::Read(Image);
    // The stored height counts the picture's rows and the mask's together: 64 means 32 of each.
    const int Rows = Icon.Header.Height / 2;
    // Palette and pixels are read only to move on to the mask, which has one bit per pixel in rows
    // padded to four bytes.
    Image.Bytes(4 * Icon.Header.PaletteEntries());
    Image.Bytes(Icon.Header.RowBytes() * Rows);
    Icon.Mask = Image.Bytes((qsizetype(Icon.Header.Width) + 31) / 32 * 4 * Rows);

    const QImage Read = QImage::fromData(Bytes, "ICO");
    if (Read.isNull())
        throw std::runtime_error("Qt cannot read it");
    Icon.Picture = Read.convertToFormat(QImage::Format_RGB32);
    return Icon;
}
