#pragma once
#include "Color.h"

#include <QtGui/QImage>

#include <functional>

class QString;

// A picture in the display's format (32-bit RGB), possibly empty (0 x 0).
// Its sizes and places are in layout pixels; at a Scale of s it holds about
// s x s pixels of the device for each of them (the picture of a W x H layout
// is qRound(W * s) x qRound(H * s)), drawn sharp at that size. The scale is
// the zoom times the screen's, so it may be fractional.
class TBitmap {
public:
    int Width() const { return LayoutSize.width(); }
    int Height() const { return LayoutSize.height(); }
    bool Empty() const { return Picture.isNull(); }
    qreal Scale() const { return PixelScale; }
    QRgb Pixel(int X, int Y) const;
    // The pixels, with the scale as their device pixel ratio: a painter draws
    // them one to one into a rectangle given in layout pixels.
    const QImage &Image() const { return Picture; }

    // Replaces the content with the bitmap resource of that name from the
    // program's own resources, at Scale; a name that cannot be loaded leaves
    // it empty. Scale 1 is the resource itself; other scales are drawn by
    // the picture drawer, each once.
    void LoadFromResourceName(const QString &Name, qreal Scale = 1);
    // An empty picture of that many layout pixels at Scale, in the brush colour.
    void SetSize(int AWidth, int AHeight, qreal Scale = 1);

    TColor BrushColor() const { return Brush; }
    void SetBrushColor(TColor Value) { Brush = Value; }
    // Copies Source's Area onto the same area of this bitmap, one to one,
    // painting every pixel of KeyColor in the brush colour instead. Both
    // bitmaps have the same scale and size.
    void BrushCopy(const QRect &Area, const TBitmap &Source, QRgb KeyColor);
    // This bitmap becomes the whole of Source with every pixel of KeyColor in
    // the brush colour, as BrushCopy makes it. Made once for each picture,
    // key and brush colour and shared afterwards: a rolling die shows the
    // same six faces over and over, and at a large zoom the copy costs more
    // than the drawing.
    void AssignBrushed(const TBitmap &Source, QRgb KeyColor);

    // Who draws a resource's picture at a scale other than 1: the program's
    // own geometry for its faces and pictures. Without one, or where it draws
    // nothing, the resource is enlarged pixel by pixel.
    using TPictureDrawer = std::function<QImage(const QString &Name, qreal Scale)>;
    static void SetPictureDrawer(TPictureDrawer Drawer);

private:
    QImage Picture;
    QSize LayoutSize;
    qreal PixelScale = 1;
    TColor Brush = clWhite;
};
