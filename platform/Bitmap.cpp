#include "Bitmap.h"

#include <QtCore/QHash>
#include <QtCore/QResource>
#include <QtCore/QString>

#include <cstdint>
#include <new>

namespace {
constexpr const char *BitmapResourceFolder = ":/bitmaps/";

std::uint32_t ReadLittleEndian(QByteArrayView Bytes, qsizetype At, int Size) {
    std::uint32_t Value = 0;
    for (int Byte = Size - 1; Byte >= 0; --Byte)
        Value = (Value << 8) | std::uint8_t(Bytes[At + Byte]);
    return Value;
}

// An uncompressed Windows bitmap file of 4, 8 or 24 bits per pixel, decoded
// into Image in 32-bit RGB, reusing its buffer when it has the right size and
// is not shared; anything else gives a null image, left to Qt's reader.
void DecodeDib(QByteArrayView File, QImage &Image) {
    constexpr qsizetype FileHeaderSize = 14;
    if (File.size() < FileHeaderSize + 40 || File[0] != 'B' || File[1] != 'M')
        return void(Image = QImage());
    const std::uint32_t PixelsAt = ReadLittleEndian(File, 10, 4);
    const std::uint32_t InfoSize = ReadLittleEndian(File, 14, 4);
    const auto Width = std::int32_t(ReadLittleEndian(File, 18, 4));
    const auto RawHeight = std::int32_t(ReadLittleEndian(File, 22, 4));
    const std::uint32_t Bits = ReadLittleEndian(File, 28, 2);
    const std::uint32_t Compression = ReadLittleEndian(File, 30, 4);
    std::uint32_t PaletteSize = ReadLittleEndian(File, 46, 4);
    const bool BottomUp = RawHeight > 0;
    const std::int32_t Height = BottomUp ? RawHeight : -RawHeight;
    if (Compression != 0 || (Bits != 4 && Bits != 8 && Bits != 24) || Width <= 0 || Height <= 0 ||
        Width > 4096 || Height > 4096 || InfoSize < 40)
        return void(Image = QImage());
    if (Bits != 24 && PaletteSize == 0)
        PaletteSize = 1u << Bits;
    const qsizetype PaletteAt = FileHeaderSize + qsizetype(InfoSize);
    const qsizetype Stride = ((qsizetype(Width) * Bits + 31) / 32) * 4;
    if (PaletteAt + qsizetype(PaletteSize) * 4 > File.size() ||
        qsizetype(PixelsAt) + Stride * Height > File.size())
        return void(Image = QImage());

    QRgb Palette[256] = {};
    for (std::uint32_t Entry = 0; Entry < PaletteSize && Entry < 256; ++Entry) {
        const qsizetype At = PaletteAt + qsizetype(Entry) * 4;
        Palette[Entry] =
            qRgb(std::uint8_t(File[At + 2]), std::uint8_t(File[At + 1]), std::uint8_t(File[At]));
    }
    if (Image.width() != Width || Image.height() != Height ||
        Image.format() != QImage::Format_RGB32 || !Image.isDetached())
        Image = QImage(Width, Height, QImage::Format_RGB32);
    if (Image.isNull())
        return;
    uchar *Pixels = Image.bits();
    const qsizetype ImageStride = Image.bytesPerLine();
    for (std::int32_t Row = 0; Row < Height; ++Row) {
        const auto *Source =
            reinterpret_cast<const std::uint8_t *>(File.data()) + PixelsAt + Stride * Row;
        auto *Line =
            reinterpret_cast<QRgb *>(Pixels + ImageStride * (BottomUp ? Height - 1 - Row : Row));
        if (Bits == 4) {
            for (std::int32_t X = 0; X + 1 < Width; X += 2) {
                Line[X] = Palette[Source[X / 2] >> 4];
                Line[X + 1] = Palette[Source[X / 2] & 0x0F];
            }
            if (Width & 1)
                Line[Width - 1] = Palette[Source[Width / 2] >> 4];
        } else if (Bits == 8) {
            for (std::int32_t X = 0; X < Width; ++X)
                Line[X] = Palette[Source[X]];
        } else {
            for (std::int32_t X = 0; X < Width; ++X)
                Line[X] = qRgb(Source[X * 3 + 2], Source[X * 3 + 1], Source[X * 3]);
        }
    }
}

QString BitmapResourcePath(const QString &Name) {
    return QString::fromLatin1(BitmapResourceFolder) + Name;
}

// The compiled-in bytes of the uncompressed bitmap resource of that name,
// found once: they stay where they are for the whole run, and finding a
// resource by its path costs more than decoding one of these small pictures.
// Empty for a resource that is missing or compressed. Bitmaps are used on the
// main thread only.
QByteArrayView UncompressedResourceBytes(const QString &Name) {
    static QHash<QString, QByteArrayView> Found;
    const auto Known = Found.constFind(Name);
    if (Known != Found.cend())
        return *Known;
    const QResource Resource(BitmapResourcePath(Name));
    QByteArrayView Bytes;
    if (Resource.isValid() && Resource.compressionAlgorithm() == QResource::NoCompression)
        Bytes = QByteArrayView(Resource.data(), Resource.size());
    Found.insert(Name, Bytes);
    return Bytes;
}
} // namespace

void TBitmap::LoadFromResourceName(const QString &Name) {
    // Decoded from the compiled-in bytes at every call: a rolling die reads
    // its face again at every roll, and Qt's general image reader costs
    // several times more for these small pictures.
    const QByteArrayView Bytes = UncompressedResourceBytes(Name);
    if (!Bytes.isEmpty()) {
        DecodeDib(Bytes, Picture);
        if (!Picture.isNull())
            return;
    }
    QImage Loaded(BitmapResourcePath(Name), "BMP");
    Picture = Loaded.isNull() ? QImage() : Loaded.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    Picture = QImage(AWidth, AHeight, QImage::Format_RGB32);
    if (Picture.isNull() && AWidth > 0 && AHeight > 0)
        throw std::bad_alloc();
    Picture.fill(ColorToQColor(Brush));
}

void TBitmap::BrushCopy(const QRect &Area, const TBitmap &Source, QRgb KeyColor) {
    const QRect Clipped = Area & Picture.rect() & Source.Picture.rect();
    const QRgb Fill = ColorToQColor(Brush).rgb();
    const QRgb Key = KeyColor | 0xFF000000u;
    if (Clipped.isEmpty())
        return;
    // Row pointers taken once: scanLine() checks for sharing at every call.
    const uchar *FromBits = Source.Picture.constBits();
    uchar *ToBits = Picture.bits();
    const qsizetype FromStride = Source.Picture.bytesPerLine();
    const qsizetype ToStride = Picture.bytesPerLine();
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y) {
        const auto *From = reinterpret_cast<const QRgb *>(FromBits + FromStride * Y);
        auto *To = reinterpret_cast<QRgb *>(ToBits + ToStride * Y);
        for (int X = Clipped.left(); X <= Clipped.right(); ++X) {
            const QRgb Pixel = From[X];
            To[X] = (Pixel | 0xFF000000u) == Key ? Fill : Pixel;
        }
    }
}
