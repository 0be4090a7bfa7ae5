#pragma once
#include <QtGui/QRgb>

// How PaintDie draws a die: its colours, the widths of its edges and the size
// and place of its pips.
struct TDieStyle {
    QRgb Top;
    QRgb Left;
    QRgb Right;
    QRgb OuterEdge;
    QRgb InnerEdge;
    QRgb Pip;
    double OuterEdgeWidth; // in pixels, inside the silhouette
    double InnerEdgeWidth; // in pixels, centred on the edge
    double PipRadius;      // in face units
    double PipInset;       // in face units
    int Samples;           // per pixel along each axis: 1 gives hard edges
    // Whether the pips are moved onto the pixel grid, so that hard-edged
    // pips all cover alike pixels.
    bool PipsOnPixelGrid = false;
};
