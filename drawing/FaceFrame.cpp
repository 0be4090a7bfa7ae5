#include "FaceFrame.h"

#include <cmath>

TFaceFrame::TFaceFrame(QPointF Origin, QPointF AxisU, QPointF AxisV)
    : Origin(Origin), AxisU(AxisU), AxisV(AxisV),
      InverseDeterminant(1 / (AxisU.x() * AxisV.y() - AxisU.y() * AxisV.x())) {}

QPointF TFaceFrame::ToFace(QPointF Point) const {
    return AlongFace(Point - Origin);
}

QPointF TFaceFrame::AlongFace(QPointF Offset) const {
    return {(Offset.x() * AxisV.y() - Offset.y() * AxisV.x()) * InverseDeterminant,
            (AxisU.x() * Offset.y() - AxisU.y() * Offset.x()) * InverseDeterminant};
}

QPointF TFaceFrame::StepAlongRow() const {
    return {AxisV.y() * InverseDeterminant, -AxisU.y() * InverseDeterminant};
}

std::vector<QPointF> TFaceFrame::OnPixelCentres(const std::vector<QPointF> &At) const {
    const QPointF Middle = FromFace({0.5, 0.5});
    const QPointF Snapped(std::floor(Middle.x()) + 0.5, std::floor(Middle.y()) + 0.5);
    std::vector<QPointF> Centres;
    for (QPointF Point : At) {
        const QPointF Offset = FromFace(Point) - Middle;
        Centres.push_back(Snapped + QPointF(std::round(Offset.x()), std::round(Offset.y())));
    }
    return Centres;
}
