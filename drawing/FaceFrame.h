#pragma once
#include <QtCore/QPointF>

#include <vector>

// One visible face of the cube: the parallelogram Origin + U * AxisU + V * AxisV
// for U and V in 0..1. Pips are placed in these face coordinates and carried to
// the picture by the face's own affine map, so a round pip is foreshortened with
// the face it lies on.
class TFaceFrame {
public:
    TFaceFrame() = default;
    TFaceFrame(QPointF Origin, QPointF AxisU, QPointF AxisV);

    // Face coordinates of a picture point (outside 0..1 when off the face).
    QPointF ToFace(QPointF Point) const;
    // The picture point at face coordinates At.
    QPointF FromFace(QPointF At) const { return Origin + At.x() * AxisU + At.y() * AxisV; }
    // The centres At of round shapes of Radius (face units) moved onto the
    // pixel grid, so that the shapes all cover alike pixels: each centre on a
    // pixel's centre along an axis where a shape spans an odd number of
    // pixels, between two pixels where it spans an even number; the face's
    // middle moved to the nearest such place, the others whole pixels from
    // it, rounded so that a layout symmetric about the middle stays so.
    std::vector<QPointF> OnPixelGrid(std::vector<QPointF> At, double Radius) const;
    // How far the face coordinates move for one pixel to the right.
    QPointF StepAlongRow() const;

private:
    QPointF Origin;
    QPointF AxisU;
    QPointF AxisV;
    double InverseDeterminant = 1;
};
