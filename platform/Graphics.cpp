#include "Graphics.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

void InflateRect(QRect &Rect, int Dx, int Dy) {
    Rect.adjust(-Dx, -Dy, Dx, Dy);
}

void DrawFocusRect(QPainter &Canvas, const QRect &Rect) {
    if (Rect.width() <= 0 || Rect.height() <= 0)
        return;
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Canvas.setPen(Qt::NoPen);
    Canvas.setBrush(Qt::white);
    // Every other pixel along the edge, the pattern continuing round the corners.
    const int Right = Rect.right();
    const int Bottom = Rect.bottom();
    int Step = 0;
    auto Dot = [&](int X, int Y) {
        if ((Step++ & 1) == 0)
            Canvas.drawRect(QRect(X, Y, 1, 1));
    };
    for (int X = Rect.left(); X <= Right; ++X)
        Dot(X, Rect.top());
    for (int Y = Rect.top() + 1; Y <= Bottom; ++Y)
        Dot(Right, Y);
    if (Bottom > Rect.top())
        for (int X = Right - 1; X >= Rect.left(); --X)
            Dot(X, Bottom);
    if (Right > Rect.left())
        for (int Y = Bottom - 1; Y > Rect.top(); --Y)
            Dot(Rect.left(), Y);
    Canvas.restore();
}

void StretchDraw(QPainter &Canvas, const QRect &Target, const QImage &Picture) {
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A picture drawn for the canvas's zoom lands one to one on its pixels:
    // drawn there without the scale, Qt copies it instead of transforming it.
    const QTransform World = Canvas.worldTransform();
    const QRect OnDevice = World.mapRect(QRectF(Target)).toRect();
    if (World.type() <= QTransform::TxScale && OnDevice.size() == Picture.size()) {
        Canvas.resetTransform();
        Canvas.drawImage(QRectF(OnDevice), Picture, QRectF(Picture.rect()));
    } else {
        Canvas.drawImage(Target, Picture);
    }
    Canvas.restore();
}
