#pragma once
#include "Color.h"

#include <QtGui/QImage>

#include <functional>

class QString;

// A picture in the display's format (32-bit RGB), possibly empty (0 x 0).
// Its sizes and places are in layout pixels; at a Scale of k it holds k x k
// screen pixels for each of them, drawn sharp at that size.
class TBitmap {
public:
    int Width() const { return Picture.width() / PixelScale; }
    int Height() const { return Picture.height() / PixelScale; }
    bool Empty() const { return Picture.isNull(); }
    int Scale() const { return PixelScale; }
    QRgb Pixel(int X, int Y) const { return Picture.pixel(X * PixelScale, Y * PixelScale); }
    // The pixels, with the scale as their device pixel ratio: a painter draws
    // them one to one into a rectangle given in layout pixels.
    const QImage &Image() const { return Picture; }

    // Replaces the content with the bitmap resource of that name from the
    // program's own resources, at Scale; a name that cannot be loaded leaves
    // it empty. Scale 1 is the resource itself; other scales are drawn by
    // the picture drawer, each once.
    void LoadFromResourceName(const QString &Name, int Scale = 1);
    // An empty picture of that many layout pixels at Scale, in the brush colour.
    void SetSize(int AWidth, int AHeight, int Scale = 1);

    TColor BrushColor() const { return Brush; }
    void SetBrushColor(TColor Value) { Brush = Value; }
    // Copies Source's Area onto the same area of this bitmap, one to one,
    // painting every pixel of KeyColor in the brush colour instead. Both
    // bitmaps have the same scale.
    void BrushCopy(const QRect &Area, const TBitmap &Source, QRgb KeyColor);
    // This bitmap becomes the whole of Source with every pixel of KeyColor in
    // the brush colour, as BrushCopy makes it. Made once for each picture,
    // key and brush colour and shared afterwards: a rolling die shows the
    // same six faces over and over, and at a large zoom the copy costs more
    // than the drawing.
    void AssignBrushed(const TBitmap &Source, QRgb KeyColor);

    // Who draws a resource's picture at a scale other than 1: the program's
    // own geometry for its faces and pictures. Without one, the resource is
    // enlarged pixel by pixel.
    using TPictureDrawer = std::function<QImage(const QString &Name, int Scale)>;
    static void SetPictureDrawer(TPictureDrawer Drawer);

private:
    QImage Picture;
    int PixelScale = 1;
    TColor Brush = clWhite;
};
