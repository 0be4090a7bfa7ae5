#pragma once
#include <QtCore/QPointF>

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
    // How far the face coordinates move for one pixel to the right.
    QPointF StepAlongRow() const;

private:
    QPointF Origin;
    QPointF AxisU;
    QPointF AxisV;
    double InverseDeterminant = 1;
};
