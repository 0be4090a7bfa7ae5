#include "ResourcePicture.h"

#include "Graphics.h"

#include <QtCore/QByteArray>
#include <QtCore/QResource>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <algorithm>
#include <optional>

namespace {
constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;
constexpr qsizetype IconDirectorySize = 6;
constexpr qsizetype IconEntrySize = 16;

quint32 Le(const QByteArray &Bytes, qsizetype At, int Size) {
    quint32 Value = 0;
    for (int Byte = Size - 1; Byte >= 0; --Byte)
        Value = (Value << 8) | quint8(Bytes[At + Byte]);
    return Value;
}

// The resource's bytes; an uncompressed resource is not copied.
QByteArray ResourceBytes(const QString &Path) {
    const QResource Resource(Path);
    if (!Resource.isValid())
        return {};
    if (Resource.compressionAlgorithm() != QResource::NoCompression)
        return Resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(Resource.data()),
                                   Resource.size());
}

// A device-independent bitmap: its header at Header, its rows (bottom row
// first, each padded to 4 bytes) at Pixels; for an icon, its mask after them.
struct TDib {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    qsizetype Palette = 0;
    int Colours = 0;
    qsizetype Pixels = 0;
    qsizetype Stride = 0;
};

std::optional<TDib> DibAt(const QByteArray &Bytes, qsizetype Header, bool Icon) {
    if (Header < 0 || Bytes.size() < Header + InfoHeaderSize)
        return std::nullopt;
    const quint32 HeaderSize = Le(Bytes, Header, 4);
    TDib Dib;
    Dib.Width = qint32(Le(Bytes, Header + 4, 4));
    const qint32 Height = qint32(Le(Bytes, Header + 8, 4));
    Dib.BitsPerPixel = int(Le(Bytes, Header + 14, 2));
    const quint32 Compression = Le(Bytes, Header + 16, 4);
    const quint32 ColoursUsed = Le(Bytes, Header + 32, 4);
    // An icon's height counts its mask too; rows stored top first (a
    // negative height) are left to Qt, as are compressed ones.
    Dib.Height = Icon ? Height / 2 : Height;
    const bool Supported = HeaderSize >= InfoHeaderSize && HeaderSize < 1024 && Compression == 0 &&
                           Le(Bytes, Header + 12, 2) == 1 && Dib.Width > 0 && Dib.Height > 0 &&
                           Dib.Width <= 4096 && Dib.Height <= 4096 &&
                           (Dib.BitsPerPixel == 1 || Dib.BitsPerPixel == 4 ||
                            Dib.BitsPerPixel == 8 || Dib.BitsPerPixel == 24);
    if (!Supported)
        return std::nullopt;
    Dib.Palette = Header + qsizetype(HeaderSize);
    if (Dib.BitsPerPixel <= 8) {
        const int Most = 1 << Dib.BitsPerPixel;
        Dib.Colours = ColoursUsed == 0 || ColoursUsed > quint32(Most) ? Most : int(ColoursUsed);
    }
    Dib.Pixels = Dib.Palette + 4 * qsizetype(Dib.Colours);
    Dib.Stride = (qsizetype(Dib.Width) * Dib.BitsPerPixel + 31) / 32 * 4;
    return Dib;
}

// The pixels of Dib, or a null image when the bytes end before them.
QImage DecodeDib(const QByteArray &Bytes, const TDib &Dib, QImage::Format Format) {
    if (Dib.Pixels < Dib.Palette + 4 * qsizetype(Dib.Colours) ||
        Bytes.size() < Dib.Pixels + Dib.Stride * Dib.Height)
        return QImage();
    QImage Image(Dib.Width, Dib.Height, Format);
    if (Image.isNull())
        return QImage();
    const auto *Data = reinterpret_cast<const uchar *>(Bytes.constData());
    // Stored blue, green, red and a spare byte; an index past the colours
    // given is black.
    QRgb Palette[256];
    if (Dib.BitsPerPixel <= 8) {
        for (int Index = 0; Index < Dib.Colours; ++Index) {
            const uchar *Entry = Data + Dib.Palette + 4 * qsizetype(Index);
            Palette[Index] = qRgb(Entry[2], Entry[1], Entry[0]);
        }
        std::fill(Palette + Dib.Colours, Palette + (1 << Dib.BitsPerPixel), qRgb(0, 0, 0));
    }
    // One loop a depth: the pictures are read at every start.
    const int Depth = Dib.BitsPerPixel;
    uchar *Bits = Image.bits();
    for (int Row = 0; Row < Dib.Height; ++Row) {
        const uchar *From = Data + Dib.Pixels + Dib.Stride * (Dib.Height - 1 - Row);
        auto *To = reinterpret_cast<QRgb *>(Bits + Image.bytesPerLine() * Row);
        if (Depth == 24) {
            for (int X = 0; X < Dib.Width; ++X, From += 3)
                To[X] = qRgb(From[2], From[1], From[0]);
        } else if (Depth == 8) {
            for (int X = 0; X < Dib.Width; ++X)
                To[X] = Palette[From[X]];
        } else if (Depth == 4) {
            // The faces: two pixels a byte, the left one in the high half.
            for (int X = 0; X + 1 < Dib.Width; X += 2, ++From) {
                To[X] = Palette[*From >> 4];
                To[X + 1] = Palette[*From & 0xF];
            }
            if (Dib.Width % 2)
                To[Dib.Width - 1] = Palette[*From >> 4];
        } else {
            // The leftmost pixel of a byte in its highest bits.
            const int PerByte = 8 / Depth;
            const int Mask = (1 << Depth) - 1;
            for (int X = 0; X < Dib.Width; X += PerByte) {
                const int Byte = From[X / PerByte];
                const int Count = std::min(PerByte, Dib.Width - X);
                for (int Pixel = 0; Pixel < Count; ++Pixel)
                    To[X + Pixel] = Palette[(Byte >> (8 - Depth * (Pixel + 1))) & Mask];
            }
        }
    }
    return Image;
}
} // namespace

QImage DecodeBitmapFile(const QByteArray &Bytes) {
    if (Bytes.size() < FileHeaderSize || !Bytes.startsWith("BM"))
        return QImage();
    std::optional<TDib> Dib = DibAt(Bytes, FileHeaderSize, false);
    if (!Dib)
        return QImage();
    Dib->Pixels = qsizetype(Le(Bytes, 10, 4));
    return DecodeDib(Bytes, *Dib, QImage::Format_RGB32);
}

QImage DecodeIconFile(const QByteArray &Bytes) {
    const bool IconFile = Bytes.size() >= IconDirectorySize + IconEntrySize &&
                          Le(Bytes, 0, 2) == 0 && Le(Bytes, 2, 2) == 1 && Le(Bytes, 4, 2) >= 1;
    if (!IconFile)
        return QImage();
    const std::optional<TDib> Dib = DibAt(Bytes, qsizetype(Le(Bytes, 18, 4)), true);
    if (!Dib)
        return QImage();
    // The mask follows the colours, 1 bit a pixel with rows padded to 4
    // bytes: a set bit is a transparent pixel.
    const qsizetype MaskStride = (qsizetype(Dib->Width) + 31) / 32 * 4;
    const qsizetype Mask = Dib->Pixels + Dib->Stride * Dib->Height;
    if (Bytes.size() < Mask + MaskStride * Dib->Height)
        return QImage();
    QImage Image = DecodeDib(Bytes, *Dib, QImage::Format_ARGB32);
    if (Image.isNull())
        return QImage();
    const auto *Data = reinterpret_cast<const uchar *>(Bytes.constData());
    for (int Row = 0; Row < Dib->Height; ++Row) {
        const uchar *Line = Data + Mask + MaskStride * (Dib->Height - 1 - Row);
        auto *To = reinterpret_cast<QRgb *>(Image.scanLine(Row));
        for (int X = 0; X < Dib->Width; ++X)
            if ((Line[X / 8] >> (7 - X % 8)) & 1)
                To[X] = 0;
    }
    return Image;
}

QImage ReadBitmapResource(const QString &Path) {
    const QImage Decoded = DecodeBitmapFile(ResourceBytes(Path));
    if (!Decoded.isNull())
        return Decoded;
    const QImage Read = ReadPicture(Path, "BMP");
    return Read.isNull() ? QImage() : Read.convertToFormat(QImage::Format_RGB32);
}

QImage ReadIconResource(const QString &Path) {
    const QImage Decoded = DecodeIconFile(ResourceBytes(Path));
    if (!Decoded.isNull())
        return Decoded;
    const QImage Read = ReadPicture(Path, "ICO");
    return Read.isNull() ? QImage() : Read.convertToFormat(QImage::Format_ARGB32);
}
