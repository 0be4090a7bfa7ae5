#include "FaceFrame.h"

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
