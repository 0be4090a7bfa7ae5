#include "Graphics.h"

#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <cmath>

QImage ReadPicture(const QString &Path, const char *Format) {
    QImageReader Reader(Path, Format);
    Reader.setAutoDetectImageFormat(false);
    return Reader.read();
}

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

namespace {
QPoint DevicePixelAt(const QPainter &Canvas, QPoint At) {
    const QPointF OnDevice = Canvas.deviceTransform().map(QPointF(At));
    // Qt fills the pixels whose centres lie in a rectangle, so a rectangle
    // that starts half-way along a pixel starts at the next one.
    return QPoint(int(std::floor(OnDevice.x() + 0.5)), int(std::floor(OnDevice.y() + 0.5)));
}

bool DrawnForDevice(const QPainter &Canvas, const QRect &Target, const QImage &Picture) {
    const QTransform Device = Canvas.deviceTransform();
    if (Device.type() > QTransform::TxScale)
        return false;
    const qreal Scale = Device.m11();
    return qFuzzyCompare(Scale, Device.m22()) && qFuzzyCompare(Picture.devicePixelRatio(), Scale) &&
           Picture.width() == qRound(Target.width() * Scale) &&
           Picture.height() == qRound(Target.height() * Scale);
}
} // namespace

// A picture drawn for the device's scale (the zoom times the screen's, whole
// or not) lands one to one on the device's pixels: drawn there with no scale
// at all, Qt copies it instead of resampling it.
void StretchDraw(QPainter &Canvas, const QRect &Target, const QImage &Picture) {
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (DrawnForDevice(Canvas, Target, Picture)) {
        const QPoint Origin = DevicePixelAt(Canvas, Target.topLeft());
        // What the painter adds to its world transform (the widget's place in
        // its window and the screen's scale), undone.
        const QTransform Added = Canvas.worldTransform().inverted() * Canvas.deviceTransform();
        Canvas.setWorldTransform(QTransform::fromTranslate(Origin.x(), Origin.y()) *
                                 Added.inverted());
        // Given its source, the picture is drawn at the target's size whatever
        // its device pixel ratio: pixel for pixel, and without a copy.
        Canvas.drawImage(QRectF(QPointF(0, 0), Picture.size()), Picture, QRectF(Picture.rect()));
    } else {
        Canvas.drawImage(Target, Picture);
    }
    Canvas.restore();
}
