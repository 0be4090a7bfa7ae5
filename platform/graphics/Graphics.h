#pragma once
#include <QtCore/QPoint>
#include <QtCore/QRect>

class QImage;
class QPainter;
class QString;

// Reads the picture at Path in Format, or a null image. The format is not
// guessed; Qt still lists its image plugins at the first picture read.
QImage ReadPicture(const QString &Path, const char *Format);

// Grows Rect by Dx on the left and right and Dy on the top and bottom
// (negative values shrink it).
void InflateRect(QRect &Rect, int Dx, int Dy);

// The keyboard-focus marker: a dotted rectangle drawn by inverting the
// pixels, so drawing it twice removes it.
void DrawFocusRect(QPainter &Canvas, const QRect &Rect);

// Draws Picture into Target, scaled by repeating or dropping whole rows and
// columns: never smoothed, whatever the screen's density. A picture drawn for
// the canvas's scale (its device pixel ratio that scale, its size Target's
// at that scale) is copied one to one onto the device's pixels.
void StretchDraw(QPainter &Canvas, const QRect &Target, const QImage &Picture);
