#pragma once
#include "FaceFrame.h"

#include <QtCore/QPointF>

#include <array>
#include <optional>

// The three faces the cube shows, in the order pictures list them.
enum class TCubeFace { Top, Left, Right };

struct TFacePoint {
    TCubeFace Face;
    double U;
    double V;
};

// The cube every picture shows: an isometric view whose silhouette is a
// hexagon and whose three visible faces are parallelograms. Its corners are
// the top, left, right, centre (the near corner), lower left, lower right and
// bottom ones.
class TCube {
public:
    // A cube whose silhouette fills the box from (X, Y) of Width x Height.
    TCube(double X, double Y, double Width, double Height);

    QPointF Top() const { return TopCorner; }
    QPointF Left() const { return LeftCorner; }
    QPointF Right() const { return RightCorner; }
    QPointF LowerLeft() const { return LowerLeftCorner; }
    QPointF Bottom() const { return BottomCorner; }

    // Where each visible face lies.
    const TFaceFrame &Frame(TCubeFace Face) const { return Frames[std::size_t(Face)]; }
    // The face under a picture point, with the point in its face coordinates.
    std::optional<TFacePoint> Locate(QPointF Point) const;
    // Signed distance to the silhouette, positive inside.
    double SilhouetteDistance(QPointF Point) const;
    // Distance to the nearest of the three inner edges meeting at the centre.
    double InnerEdgeDistance(QPointF Point) const;

private:
    struct TEdge {
        QPointF From;
        QPointF Along; // from From to the edge's other end
        double InverseLength;
        double InverseSquaredLength;
    };
    static TEdge EdgeBetween(QPointF From, QPointF To);
    static double DistanceToEdge(QPointF Point, const TEdge &Edge);

    QPointF TopCorner, LeftCorner, RightCorner, CentreCorner, LowerLeftCorner, LowerRightCorner,
        BottomCorner;
    // The silhouette in clockwise picture order, so the inside lies to the
    // left of every edge when y grows downwards.
    std::array<TEdge, 6> Silhouette;
    std::array<TEdge, 3> InnerEdges;
    std::array<TFaceFrame, 3> Frames;
};
