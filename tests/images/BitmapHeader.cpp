/*
 * Decodes a 40-byte bitmap header in stored order and derives from it the palette and row sizes by
 * which the file readers step through what follows.
 */
#include "BitmapHeader.h"

#include "ByteReader.h"

#include <stdexcept>

TBitmapHeader TBitmapHeader::Read(ByteReader &Reader) {
    TBitmapHeader Header;
    Header.Size = Reader.U32();
    Header.Width = std::int32_t(Reader.U32());
    Header.Height = std::int32_t(Reader.U32());
    Header.Planes = Reader.U16();
    Header.BitCount = Reader.U16();
    Header.Compression = Reader.U32();
    Header.ImageSize = Reader.U32();
    Reader.U32(); // resolution
    Reader.U32();
    Header.ColoursUsed = Reader.U32();
    Reader.U32(); // important colours
    if (Header.Size != 40)
        throw std::runtime_error("not a BITMAPINFOHEADER");
    return Header;
}

int TBitmapHeader::PaletteEntries() const {
    // Above 8 bits a zero count means no palette; otherwise it means a full one, 256 entries at 8
    // bits.
    if (BitCount > 8)
        return int(ColoursUsed);
    return ColoursUsed ? int(ColoursUsed) : 1 << BitCount;
}

qsizetype TBitmapHeader::RowBytes() const {
    // Rounds up to whole 32-bit words: 33 pixels of 24 bits take 792 bits, so 100 bytes.
    return (qsizetype(Width) * BitCount + 31) / 32 * 4;
}
