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

QPointF TFaceFrame::StepAlongRow() const {
    return {AxisV.y() * InverseDeterminant, -AxisU.y() * InverseDeterminant};
}

std::vector<QPointF> TFaceFrame::OnPixelCentres(std::vector<QPointF> At) const {
    const QPointF Middle = FromFace({0.5, 0.5});
    const QPointF Snapped(std::floor(Middle.x()) + 0.5, std::floor(Middle.y()) + 0.5);
    for (QPointF &Point : At) {
        const QPointF Offset = FromFace(Point) - Middle;
        Point = ToFace(Snapped + QPointF(std::round(Offset.x()), std::round(Offset.y())));
    }
    return At;
}
