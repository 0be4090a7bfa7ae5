#pragma once
#include <QtCore/QtGlobal>

#include <cstdint>

class ByteReader;

// The BITMAPINFOHEADER of a stored bitmap (a .bmp file, or the picture of an
// icon), field by field: what the file says about itself, which no image
// reader reports.
struct TBitmapHeader {
    std::uint32_t Size = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0; // as stored: positive means bottom-up
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ImageSize = 0;
    std::uint32_t ColoursUsed = 0;

    // Reads the header where Reader stands; throws std::runtime_error for
    // anything but a 40-byte BITMAPINFOHEADER.
    static TBitmapHeader Read(ByteReader &Reader);

    // How many palette entries follow the header.
    int PaletteEntries() const;
    // Bytes in one stored row of pixels, padded to four.
    qsizetype RowBytes() const;
};
