#include "DieGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Vec2 FaceFrame::ToFace(Vec2 p) const {
    const Vec2 d = p - origin;
    const double det = axisU.x * axisV.y - axisU.y * axisV.x;
    return {(d.x * axisV.y - d.y * axisV.x) / det, (axisU.x * d.y - axisU.y * d.x) / det};
}

Cube Cube::InBox(double x0, double y0, double w, double h) {
    // The side corners sit a quarter of the way down (15 of 62 rows on the
    // 64-pixel faces), which makes the top a flat rhombus of the usual
    // isometric proportions.
    const double a = h * 15.0 / 62.0;
    const double cx = x0 + w / 2;
    Cube c;
    c.top = {cx, y0};
    c.left = {x0, y0 + a};
    c.right = {x0 + w, y0 + a};
    c.centre = {cx, y0 + 2 * a};
    c.lowerLeft = {x0, y0 + h - a};
    c.lowerRight = {x0 + w, y0 + h - a};
    c.bottom = {cx, y0 + h};
    return c;
}

FaceFrame Cube::Frame(Face face) const {
    switch (face) {
    case Face::Top:
        return {top, right - top, left - top};
    case Face::Left:
        return {left, centre - left, lowerLeft - left};
    case Face::Right:
        return {centre, right - centre, bottom - centre};
    }
    throw std::logic_error("unknown face");
}

std::optional<FacePoint> Cube::Locate(Vec2 p) const {
    for (Face face : {Face::Top, Face::Left, Face::Right}) {
        const Vec2 f = Frame(face).ToFace(p);
        if (f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1)
            return FacePoint{face, f.x, f.y};
    }
    return std::nullopt;
}

double Cube::SilhouetteDistance(Vec2 p) const {
    // Corners in clockwise picture order, so the inside lies to the left of
    // every edge when y grows downwards.
    const std::array<Vec2, 6> ring{top, right, lowerRight, bottom, lowerLeft, left};
    double inside = 1e9;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        const Vec2 d = b - a;
        const double len = std::hypot(d.x, d.y);
        const double side = ((p.x - a.x) * (-d.y) + (p.y - a.y) * d.x) / len;
        inside = std::min(inside, side);
    }
    return inside;
}

double Cube::InnerEdgeDistance(Vec2 p) const {
    return std::min({DistanceToSegment(p, left, centre), DistanceToSegment(p, right, centre),
                     DistanceToSegment(p, centre, bottom)});
}

std::vector<Vec2> PipLayout(int count, double inset) {
    const double lo = inset;
    const double hi = 1 - inset;
    const Vec2 mid{0.5, 0.5};
    switch (count) {
    case 1:
        return {mid};
    case 2:
        return {{lo, lo}, {hi, hi}};
    case 3:
        return {{lo, lo}, mid, {hi, hi}};
    case 4:
        return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    case 5:
        return {{lo, lo}, {hi, lo}, mid, {lo, hi}, {hi, hi}};
    case 6:
        return {{lo, lo}, {hi, lo}, {lo, 0.5}, {hi, 0.5}, {lo, hi}, {hi, hi}};
    default:
        throw std::invalid_argument("a die face shows 1 to 6 pips");
    }
}

std::array<int, 3> VisibleFaces(int value) {
    // Top, left, right for each top value; each row is a corner of one real
    // die, so the six pictures agree with each other.
    static constexpr std::array<std::array<int, 3>, 6> kFaces{{
        {1, 3, 5},
        {2, 1, 4},
        {3, 2, 6},
        {4, 6, 2},
        {5, 4, 1},
        {6, 5, 3},
    }};
    if (value < 1 || value > 6)
        throw std::invalid_argument("a die shows 1 to 6");
    return kFaces[static_cast<std::size_t>(value - 1)];
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const double t =
        std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
    const Vec2 q = a + t * d;
    return std::hypot(p.x - q.x, p.y - q.y);
}
