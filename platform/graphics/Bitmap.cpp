/*
 * Holds pictures as 32-bit images at device size while callers count in layout pixels. A load goes
 * through a cache keyed by name and scale; on a miss it takes the resource itself at scale 1, and
 * otherwise the installed drawer's picture or the enlarged resource. Recolouring builds on SetSize
 * and BrushCopy and has its own cache. Neither cache drops entries while the program runs.
 */
#include "Bitmap.h"

#include "ResourcePicture.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <algorithm>
#include <new>
#include <utility>

namespace {
TBitmap::TPictureDrawer &Drawer() {
    static TBitmap::TPictureDrawer Installed;
    return Installed;
}

QImage ReadResource(const QString &Name) {
    return ReadBitmapResource(QStringLiteral(":/bitmaps/") + Name);
}

QSize PixelsFor(QSize Layout, qreal Scale) {
    // Each side is rounded separately: 13 x 10 at 1.25 gives 16 x 13.
    return QSize(qRound(Layout.width() * Scale), qRound(Layout.height() * Scale));
}

QImage DrawAtScale(const QString &Name, qreal Scale) {
    QImage Drawn;
    if (Drawer())
        Drawn = Drawer()(Name, Scale);
    if (Drawn.isNull()) {
        const QImage Original = ReadResource(Name);
        if (!Original.isNull())
            Drawn = Original.scaled(PixelsFor(Original.size(), Scale), Qt::IgnoreAspectRatio,
                                    Qt::FastTransformation);
    }
    return Drawn.isNull() ? QImage() : Drawn.convertToFormat(QImage::Format_RGB32);
}

struct TMadePicture {
    QImage Image;
    QSize LayoutSize;
};

// Each picture is made once per scale, the first time it is asked for;
// every later load shares its pixels (a rolling die asks for a face at every
// roll). Bitmaps are used on the main thread only.
const TMadePicture &Picture(const QString &Name, qreal Scale) {
    static QHash<std::pair<QString, qreal>, TMadePicture> Made;
    const std::pair<QString, qreal> Key(Name, Scale);
    auto Found = Made.find(Key);
    // A name that fails to load is remembered too, as a null image, and is not tried again.
    if (Found == Made.end()) {
        const QImage Original = ReadResource(Name);
        QImage Image = Scale == 1 ? Original : DrawAtScale(Name, Scale);
        Image.setDevicePixelRatio(Scale);
        Found = Made.insert(Key, TMadePicture{Image, Original.size()});
    }
    // The reference points into the hash, where a later insert may move entries, so copy from it
    // before the next load.
    return *Found;
}
} // namespace

// Install the drawer before the first scaled load: pictures already made are not redrawn.
void TBitmap::SetPictureDrawer(TPictureDrawer Value) {
    Drawer() = std::move(Value);
}

QRgb TBitmap::Pixel(int X, int Y) const {
    // At scale 1.5, X = 3 reads column 4; a place past the right or bottom edge reads the last
    // pixel there.
    return Picture.pixel(std::min(int(X * PixelScale), Picture.width() - 1),
                         std::min(int(Y * PixelScale), Picture.height() - 1));
}

void TBitmap::LoadFromResourceName(const QString &Name, qreal Scale) {
    // The :: is needed because the member Picture hides the function.
    const TMadePicture &Made = ::Picture(Name, Scale);
    PixelScale = Scale;
    Picture = Made.Image;
    LayoutSize = Picture.isNull() ? QSize(0, 0) : Made.LayoutSize;
}

void TBitmap::SetSize(int AWidth, int AHeight, qreal Scale) {
    PixelScale = Scale;
    LayoutSize = QSize(AWidth, AHeight);
    Picture = QImage(PixelsFor(LayoutSize, Scale), QImage::Format_RGB32);
    // A null image is normal for an empty size; for a positive one it is treated as failed
    // allocation.
    if (Picture.isNull() && AWidth > 0 && AHeight > 0)
        throw std::bad_alloc();
    Picture.setDevicePixelRatio(Scale);
    Picture.fill(ColorToQColor(Brush));
}

void TBitmap::BrushCopy(const QRect &Area, const TBitmap &Source, QRgb KeyColor) {
    const QRect Pixels(QPoint(qRound(Area.left() * PixelScale), qRound(Area.top() * PixelScale)),
                       PixelsFor(Area.size(), PixelScale));
    // Clipping to both pictures keeps the raw row access below within their pixels.
    const QRect Clipped = Pixels & Picture.rect() & Source.Picture.rect();
    const QRgb Fill = ColorToQColor(Brush).rgb();
    // The top byte is set on both sides of the comparison, so only red, green and blue decide a
    // match.
    const QRgb Key = KeyColor | 0xFF000000u;
    if (Clipped.isEmpty())
        return;
    // Row pointers taken once: scanLine() checks for sharing at every call.
    const uchar *FromBits = Source.Picture.constBits();
    // bits() detaches shared pixels, so a cached picture is not painted over.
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

void TBitmap::AssignBrushed(const TBitmap &Source, QRgb KeyColor) {
    static QHash<std::pair<qint64, quint64>, QImage> Made;
    // Qt gives changed pixels a new cacheKey, so an altered Source misses the old entry.
    const std::pair<qint64, quint64> Key(Source.Picture.cacheKey(),
                                         (quint64(KeyColor) << 32) | Brush);
    const auto Found = Made.constFind(Key);
    if (Found != Made.cend()) {
        Picture = *Found;
        // The cache stores pixels only, so scale and layout size come from Source.
        PixelScale = Source.PixelScale;
        LayoutSize = Source.LayoutSize;
        return;
    }
    SetSize(Source.Width(), Source.Height(), Source.Scale());
    BrushCopy(QRect(0, 0, Source.Width(), Source.Height()), Source, KeyColor);
    Made.insert(Key, Picture);
}
