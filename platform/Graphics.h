#pragma once
#include <QtCore/QRect>

class QImage;
class QPainter;

// Grows Rect by Dx on the left and right and Dy on the top and bottom
// (negative values shrink it).
void InflateRect(QRect &Rect, int Dx, int Dy);

// The keyboard-focus marker: a dotted rectangle drawn by inverting the
// pixels, so drawing it twice removes it.
void DrawFocusRect(QPainter &Canvas, const QRect &Rect);

// Draws Picture into Target, scaled by repeating or dropping whole rows and
// columns: never smoothed, whatever the screen's density.
void StretchDraw(QPainter &Canvas, const QRect &Target, const QImage &Picture);
