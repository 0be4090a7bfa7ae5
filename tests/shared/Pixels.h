#pragma once
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtGui/QRgb>

#include <functional>

class QImage;

// What tests that see a picture only as pixels find in it.
namespace Pixels {

// A patch of pixels that belong together, touching at edges or corners.
struct TPatch {
    QList<QPoint> Points; // row by row from the top left
    QRect Bounds;
    QPointF Centre;    // the mean of the pixels' centres
    QSet<QRgb> Around; // the colours of the pixels touching it from outside
};

// The patches of the pixels whose colour Belongs, in the order of their
// first pixels row by row from the top left.
QList<TPatch> Patches(const QImage &Picture, const std::function<bool(QRgb)> &Belongs);

// The runs of true along a line, as (first, last) pairs.
QList<QPair<int, int>> Runs(const QList<bool> &Marks);

} // namespace Pixels
