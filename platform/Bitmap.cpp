#include "Bitmap.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <new>

namespace {
// Each picture is decoded once, the first time it is asked for; every later
// load shares the decoded pixels (a rolling die asks for a face at every roll).
// Bitmaps are used on the main thread only.
const QImage &DecodedResource(const QString &Name) {
    static QHash<QString, QImage> Decoded;
    auto Found = Decoded.find(Name);
    if (Found == Decoded.end()) {
        const QImage Read(QStringLiteral(":/bitmaps/") + Name, "BMP");
        Found = Decoded.insert(Name, Read.isNull() ? QImage()
                                                   : Read.convertToFormat(QImage::Format_RGB32));
    }
    return *Found;
}
} // namespace

void TBitmap::LoadFromResourceName(const QString &Name) {
    Picture = DecodedResource(Name);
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
