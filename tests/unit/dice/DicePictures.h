#pragma once
#include "platform/graphics/Color.h"

#include <QtCore/QRect>
#include <QtGui/QImage>

class QWidget;

// The die's face picture as it should appear on a die of the given colour:
// the compiled-in image with its magenta background in that colour.
QImage ExpectedFace(int Value, TColor Background);

// What the window system holds for Area of the window once pending paints
// have run: what the user sees, not a fresh rendering.
QImage ShownPixels(QWidget &Window, const QRect &Area);

// Whether every pixel of Area in Picture has the colour Expected.
bool AllPixels(const QImage &Picture, const QRect &Area, QRgb Expected);
