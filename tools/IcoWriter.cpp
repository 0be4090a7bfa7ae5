#include "IcoWriter.h"

#include "ByteWriter.h"

#include <stdexcept>

QByteArray EncodeIco8(const QImage &Icon) {
    const QList<QRgb> Palette = Icon.colorTable();
    if (Icon.format() != QImage::Format_Indexed8 || Palette.size() > 256 || Icon.width() > 255 ||
        Icon.height() > 255)
        throw std::invalid_argument("not an icon for an 8-bit ICO image");
    const auto Width = std::uint32_t(Icon.width());
    const auto Height = std::uint32_t(Icon.height());
    const std::uint32_t PixelRow = (Width + 3) / 4 * 4;
    const std::uint32_t MaskRow = (Width + 31) / 32 * 4;
    const std::uint32_t BitmapSize = PixelRow * Height + MaskRow * Height;
    const std::uint32_t ImageSize = 40 + 256 * 4 + BitmapSize;

    TByteWriter Out;
    Out.U16(0); // reserved
    Out.U16(1); // icon
    Out.U16(1); // one image
    Out.U8(Width);
    Out.U8(Height);
    // The colour-count field is the one the icon has always carried, not a
    // count of palette entries.
    Out.U8(8);
    Out.U8(0);
    Out.U16(1); // planes
    Out.U16(8); // bits per pixel
    Out.U32(ImageSize);
    Out.U32(6 + 16);

    // The bitmap's height covers the picture and the mask together.
    Out.InfoHeader(Icon.width(), 2 * Icon.height(), 8, BitmapSize, 0);
    for (qsizetype Entry = 0; Entry < 256; ++Entry) {
        const QRgb Colour = Entry < Palette.size() ? Palette[Entry] : 0;
        Out.U8(qBlue(Colour));
        Out.U8(qGreen(Colour));
        Out.U8(qRed(Colour));
        Out.U8(0);
    }
    for (int Y = Icon.height() - 1; Y >= 0; --Y) {
        const uchar *Line = Icon.constScanLine(Y);
        for (int X = 0; X < Icon.width(); ++X)
            Out.U8(Line[X]);
        for (std::uint32_t Pad = Width; Pad < PixelRow; ++Pad)
            Out.U8(0);
    }
    // Every mask bit 0: the whole square, white included, is opaque.
    for (std::uint32_t Byte = 0; Byte < MaskRow * Height; ++Byte)
        Out.U8(0);
    return Out.Written();
}
