/*
 * Turns a QImage into the bytes of an uncompressed BMP, either as 4-bit palette indices or as
 * 24-bit colour. Both encoders convert the picture to RGB32, work out the padded row size, then
 * write the two headers, the colour table if there is one, and the rows from the bottom up. The
 * headers carry the sizes before a pixel is written, so these must match what the row loops
 * append.
 */
#include "BmpWriter.h"

#include "ByteWriter.h"

#include <stdexcept>

const QList<QRgb> StandardPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;

// Rounds a row up to whole 32-bit words, as BMP requires: 5 pixels of 24 bits are 120 bits, (120 +
// 31) / 32 gives 4 words, so 16 bytes.
std::uint32_t RowBytes(int Width, int BitCount) {
    return std::uint32_t((Width * BitCount + 31) / 32 * 4);
}

void WriteFileHeader(TByteWriter &Out, std::uint32_t PaletteSize, std::uint32_t ImageSize) {
    const std::uint32_t Offset = FileHeaderSize + InfoHeaderSize + PaletteSize;
    Out.U8('B');
    Out.U8('M');
    Out.U32(Offset + ImageSize);
    Out.U32(0);
    Out.U32(Offset);
}

// The search is made with alpha forced to 0xFF, so palette entries must be opaque to match. A
// repeated colour yields its first index.
int PaletteIndex(const QList<QRgb> &Palette, QRgb Colour) {
    const qsizetype Index = Palette.indexOf(Colour | 0xFF000000u);
    if (Index < 0)
        throw std::invalid_argument("a pixel's colour is not in the palette");
    return int(Index);
}

} // namespace

QByteArray EncodeBmp4(const QImage &Picture, const QList<QRgb> &Palette) {
    if (Palette.size() != 16)
        throw std::invalid_argument("a 4-bit bitmap has 16 colours");
    const QImage Rgb = Picture.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t RowSize = RowBytes(Rgb.width(), 4);
    const std::uint32_t ImageSize = RowSize * std::uint32_t(Rgb.height());
    TByteWriter Out;
    WriteFileHeader(Out, 16 * 4, ImageSize);
    Out.InfoHeader(Rgb.width(), Rgb.height(), 4, ImageSize, 16);
    for (QRgb Colour : Palette) {
        Out.U8(qBlue(Colour));
        Out.U8(qGreen(Colour));
        Out.U8(qRed(Colour));
        Out.U8(0);
    }
    for (int Y = Rgb.height() - 1; Y >= 0; --Y) {
        QByteArray Row(RowSize, '\0');
        for (int X = 0; X < Rgb.width(); ++X) {
            const int Index = PaletteIndex(Palette, Rgb.pixel(X, Y));
            // The left pixel of a pair takes the high nibble: indices 9 and 3 give 0x93.
            Row[X / 2] = char(Row[X / 2] | (X % 2 == 0 ? Index << 4 : Index));
        }
        Out.Append(Row);
    }
    return Out.Written();
}

QByteArray EncodeBmp24(const QImage &Picture) {
    const QImage Rgb = Picture.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t RowSize = RowBytes(Rgb.width(), 24);
    const std::uint32_t ImageSize = RowSize * std::uint32_t(Rgb.height());
    TByteWriter Out;
    WriteFileHeader(Out, 0, ImageSize);
    Out.InfoHeader(Rgb.width(), Rgb.height(), 24, ImageSize, 0);
    for (int Y = Rgb.height() - 1; Y >= 0; --Y) {
        QByteArray Row(RowSize, '\0');
        for (int X = 0; X < Rgb.width(); ++X) {
            const QRgb Colour = Rgb.pixel(X, Y);
            Row[3 * X] = char(qBlue(Colour));
            Row[3 * X + 1] = char(qGreen(Colour));
            Row[3 * X + 2] = char(qRed(Colour));
        }
        Out.Append(Row);
    }
    return Out.Written();
}
