#include "Shape.h"

#include <QtGui/QPainter>

#include <algorithm>

TShape::TShape(QWidget *Parent) : TControl(Parent) {}

void TShape::SetShape(TShapeType Value) {
    Kind = Value;
    update();
}

void TShape::SetBrushColor(TColor Value) {
    Fill = Value;
    update();
}

void TShape::SetBrushClear(bool Value) {
    Hollow = Value;
    update();
}

void TShape::SetPenColor(TColor Value) {
    Outline = Value;
    update();
}

void TShape::SetPenWidth(int Value) {
    Pen = Value;
    update();
}

// The pen is centred on the outline: the rectangle starts half a pen in and is
// one pixel wider than the space the pen leaves, as a pen of width 0 draws one
// pixel.
QRect TShape::OutlineRect() const {
    const int Offset = Pen / 2;
    if (Pen == 0)
        return QRect(0, 0, Width(), Height());
    return QRect(Offset, Offset, Width() - Pen + 1, Height() - Pen + 1);
}

int TShape::CornerSize() const {
    const QRect Box = OutlineRect();
    return std::min(Box.width(), Box.height()) / 4;
}

void TShape::paintEvent(QPaintEvent *) {
    QPainter Canvas(this);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.scale(Zoom(), Zoom());
    const QRect Box = OutlineRect();
    const int PenPixels = std::max(1, Pen);
    if (Kind == stRectangle) {
        // Filled rectangles: at every zoom the edges are whole layout pixels.
        if (!Hollow)
            Canvas.fillRect(Box, ColorToQColor(Fill));
        const QColor Line = ColorToQColor(Outline);
        Canvas.fillRect(QRect(Box.left(), Box.top(), Box.width(), PenPixels), Line);
        Canvas.fillRect(QRect(Box.left(), Box.bottom() + 1 - PenPixels, Box.width(), PenPixels),
                        Line);
        Canvas.fillRect(QRect(Box.left(), Box.top(), PenPixels, Box.height()), Line);
        Canvas.fillRect(QRect(Box.right() + 1 - PenPixels, Box.top(), PenPixels, Box.height()),
                        Line);
        return;
    }
    // The outline's pixels run from Box's left to its right - 1, as a
    // rectangle's right and bottom edges are exclusive.
    const QRect Inner = Box.adjusted(0, 0, -1, -1);
    QPen Line(ColorToQColor(Outline));
    Line.setWidth(PenPixels);
    Line.setJoinStyle(Qt::MiterJoin);
    Canvas.setPen(Line);
    Canvas.setBrush(Hollow ? QBrush(Qt::NoBrush) : QBrush(ColorToQColor(Fill)));
    const qreal Radius = CornerSize() / 2.0;
    Canvas.drawRoundedRect(Inner, Radius, Radius);
}
