/*
 * Turns a box into the silhouette, inner edges and face frames of an isometric cube, then answers
 * where a picture point lies on it. The constructor computes all of this once and the queries just
 * read it. The two distance queries work in picture units from stored edges, while Locate gets
 * face coordinates from the frames.
 */
#include "Cube.h"

#include <algorithm>
#include <cmath>

TCube::TCube(double X, double Y, double Width, double Height) {
    // The side corners sit a quarter of the way down (15 of 62 rows on the
    // 64-pixel faces), which makes the top a flat rhombus of the usual
    // isometric proportions.
    const double Drop = Height * 15.0 / 62.0;
    const double Middle = X + Width / 2;
    // For a 64 x 62 box at (0, 1), Drop is 15: the side corners lie at y 16, the centre at 31, the
    // lower sides at 48 and the bottom at 63.
    TopCorner = {Middle, Y};
    LeftCorner = {X, Y + Drop};
    RightCorner = {X + Width, Y + Drop};
    CentreCorner = {Middle, Y + 2 * Drop};
    LowerLeftCorner = {X, Y + Height - Drop};
    LowerRightCorner = {X + Width, Y + Height - Drop};
    BottomCorner = {Middle, Y + Height};

    const std::array<QPointF, 6> Ring{TopCorner,    RightCorner,     LowerRightCorner,
                                      BottomCorner, LowerLeftCorner, LeftCorner};
    for (std::size_t I = 0; I < Ring.size(); ++I)
        Silhouette[I] = EdgeBetween(Ring[I], Ring[(I + 1) % Ring.size()]);
    InnerEdges = {EdgeBetween(LeftCorner, CentreCorner), EdgeBetween(RightCorner, CentreCorner),
                  EdgeBetween(CentreCorner, BottomCorner)};
    Frames[std::size_t(TCubeFace::Top)] =
        TFaceFrame(TopCorner, RightCorner - TopCorner, LeftCorner - TopCorner);
    Frames[std::size_t(TCubeFace::Left)] =
        TFaceFrame(LeftCorner, CentreCorner - LeftCorner, LowerLeftCorner - LeftCorner);
    Frames[std::size_t(TCubeFace::Right)] =
        TFaceFrame(CentreCorner, RightCorner - CentreCorner, BottomCorner - CentreCorner);
}

std::optional<TFacePoint> TCube::Locate(QPointF Point) const {
    // The bounds are inclusive, so a point on a shared edge can pass for two faces; the first in
    // this order gets it.
    for (TCubeFace Face : {TCubeFace::Top, TCubeFace::Left, TCubeFace::Right}) {
        const QPointF At = Frames[std::size_t(Face)].ToFace(Point);
        if (At.x() >= 0 && At.x() <= 1 && At.y() >= 0 && At.y() <= 1)
            return TFacePoint{Face, At.x(), At.y()};
    }
    return std::nullopt;
}

double TCube::SilhouetteDistance(QPointF Point) const {
    double Inside = 1e9;
    for (const TEdge &Edge : Silhouette) {
        // A cross product over the edge's length gives the signed distance to the edge's endless
        // line. Past a corner the result can therefore be nearer zero than the true distance to
        // the hexagon.
        const double Side = ((Point.x() - Edge.From.x()) * (-Edge.Along.y()) +
                             (Point.y() - Edge.From.y()) * Edge.Along.x()) *
                            Edge.InverseLength;
        Inside = std::min(Inside, Side);
    }
    return Inside;
}

double TCube::InnerEdgeDistance(QPointF Point) const {
    return std::min({DistanceToEdge(Point, InnerEdges[0]), DistanceToEdge(Point, InnerEdges[1]),
                     DistanceToEdge(Point, InnerEdges[2])});
}

// From and To must differ, as both inverses divide by the length.
TCube::TEdge TCube::EdgeBetween(QPointF From, QPointF To) {
    const QPointF Along = To - From;
    return {From, Along, 1 / std::hypot(Along.x(), Along.y()),
            1 / (Along.x() * Along.x() + Along.y() * Along.y())};
}

double TCube::DistanceToEdge(QPointF Point, const TEdge &Edge) {
    // Clamping keeps the nearest point on the edge itself: beyond an end, the distance is to that
    // end.
    const double T = std::clamp(((Point.x() - Edge.From.x()) * Edge.Along.x() +
                                 (Point.y() - Edge.From.y()) * Edge.Along.y()) *
                                    Edge.InverseSquaredLength,
                                0.0, 1.0);
    const QPointF Nearest = Edge.From + T * Edge.Along;
    const double Across = Point.x() - Nearest.x();
    const double Down = Point.y() - Nearest.y();
    return std::sqrt(Across * Across + Down * Down);
}
