// Draws the die in true colour with anti-aliased edges, for the small pictures
// (toolbar tiles, icons) where a hard-edged drawing would look ragged.
#pragma once

#include "DieGeometry.h"
#include "Raster.h"

struct DieStyle {
    Rgb top;
    Rgb left;
    Rgb right;
    Rgb outerEdge;
    Rgb innerEdge;
    Rgb pip;
    double outerEdgeWidth; // in pixels, inside the silhouette
    double innerEdgeWidth; // in pixels, centred on the edge
    double pipRadius;      // in face units
    double pipInset;       // in face units
    int samples;           // per pixel along each axis
};

// Paints the die over whatever `image` holds, showing `top`, `left` and `right`
// pips on its faces.
void RenderDie(RgbImage &image, const Cube &cube, const DieStyle &style, int top, int left,
               int right);

Rgb Mix(Rgb a, Rgb b, double t); // a at t = 0, b at t = 1
