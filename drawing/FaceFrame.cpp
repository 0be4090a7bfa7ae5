/*
 * Maps between picture points and a face's own coordinates by inverting the 2 x 2 matrix of its
 * axes, which must not be parallel or the determinant is zero.
 */
#include "FaceFrame.h"

#include <cmath>

TFaceFrame::TFaceFrame(QPointF Origin, QPointF AxisU, QPointF AxisV)
    : Origin(Origin), AxisU(AxisU), AxisV(AxisV),
      InverseDeterminant(1 / (AxisU.x() * AxisV.y() - AxisU.y() * AxisV.x())) {}

QPointF TFaceFrame::ToFace(QPointF Point) const {
    const QPointF D = Point - Origin;
    return {(D.x() * AxisV.y() - D.y() * AxisV.x()) * InverseDeterminant,
            (AxisU.x() * D.y() - AxisU.y() * D.x()) * InverseDeterminant};
}

// This is ToFace's change for D = (1, 0), the same at any point because the map is affine.
QPointF TFaceFrame::StepAlongRow() const {
    return {AxisV.y() * InverseDeterminant, -AxisU.y() * InverseDeterminant};
}

std::vector<QPointF> TFaceFrame::OnPixelGrid(std::vector<QPointF> At, double Radius) const {
    // A pip's extent along one picture axis: with Radius 0.1, axes (32, 15) and (0, 32) give 6.4
    // across, so 6 and phase 0, and 7.07 down, so 7 and phase 0.5.
    const auto Phase = [Radius](double Along, double Across) {
        const int Pixels = int(std::lround(2 * Radius * std::hypot(Along, Across)));
        return Pixels % 2 ? 0.5 : 0.0;
    };
    const QPointF Offset(Phase(AxisU.x(), AxisV.x()), Phase(AxisU.y(), AxisV.y()));
    const QPointF Middle = FromFace({0.5, 0.5});
    const QPointF Placed(std::round(Middle.x() - Offset.x()) + Offset.x(),
                         std::round(Middle.y() - Offset.y()) + Offset.y());
    for (QPointF &Point : At) {
        const QPointF FromMiddle = FromFace(Point) - Middle;
        Point = ToFace(Placed + QPointF(std::round(FromMiddle.x()), std::round(FromMiddle.y())));
    }
    return At;
}
