#include "Bitmap.h"

#include <QtCore/QString>

#include <new>

namespace {
constexpr const char *BitmapResourceFolder = ":/bitmaps/";
}

void TBitmap::LoadFromResourceName(const QString &Name) {
    QImage Loaded(QString::fromLatin1(BitmapResourceFolder) + Name);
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
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y) {
        const auto *From = reinterpret_cast<const QRgb *>(Source.Picture.constScanLine(Y));
        auto *To = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
        for (int X = Clipped.left(); X <= Clipped.right(); ++X)
            To[X] = (From[X] | 0xFF000000u) == Key ? Fill : From[X];
    }
}
