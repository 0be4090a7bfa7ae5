#pragma once
#include "Color.h"

#include <QtGui/QImage>

class QString;

// A picture in the display's format (32-bit RGB), possibly empty (0 x 0).
class TBitmap {
public:
    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
    bool Empty() const { return Picture.isNull(); }
    QRgb Pixel(int X, int Y) const { return Picture.pixel(X, Y); }
    const QImage &Image() const { return Picture; }

    // Replaces the content with the bitmap resource of that name from the
    // program's own resources; a name that cannot be loaded leaves it empty.
    void LoadFromResourceName(const QString &Name);
    void SetSize(int AWidth, int AHeight);

    TColor BrushColor() const { return Brush; }
    void SetBrushColor(TColor Value) { Brush = Value; }
    // Copies Source's Area onto the same area of this bitmap, one to one,
    // painting every pixel of KeyColor in the brush colour instead.
    void BrushCopy(const QRect &Area, const TBitmap &Source, QRgb KeyColor);

private:
    QImage Picture;
    TColor Brush = clWhite;
};
