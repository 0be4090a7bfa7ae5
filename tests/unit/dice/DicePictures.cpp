/*
 * Builds the picture a die face should show and reads back the pixels a window really has on the
 * screen, both as 32-bit RGB so that they compare directly.
 */
#include "DicePictures.h"

#include "FaceColours.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

QImage ExpectedFace(int Value, TColor Background) {
    return FaceColours::OnDie(
        QImage(QStringLiteral(":/bitmaps/DICE%1").arg(Value)).convertToFormat(QImage::Format_RGB32),
        ColorToQColor(Background).rgb());
}

QImage ShownPixels(QWidget &Window, const QRect &Area) {
    QCoreApplication::processEvents();
    return Window.screen()
        ->grabWindow(Window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(Area);
}

// Alpha is forced to 0xFF on both sides, so 0x00FFFFFF matches 0xFFFFFFFF; an empty Area gives
// true.
bool AllPixels(const QImage &Picture, const QRect &Area, QRgb Expected) {
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if ((Picture.pixel(X, Y) | 0xFF000000u) != (Expected | 0xFF000000u))
                return false;
    return true;
}
