// The cube every picture shows: an isometric view whose silhouette is a hexagon
// and whose three visible faces are parallelograms, with pips placed on a face
// in face coordinates (u, v in 0..1) and carried to the picture by the face's
// own affine map, so a round pip is foreshortened with the face it lies on.
#pragma once

#include "Raster.h"

#include <array>
#include <optional>
#include <vector>

enum class Face { Top, Left, Right };

struct FacePoint {
    Face face;
    double u;
    double v;
};

// A face spans origin + u * axisU + v * axisV.
struct FaceFrame {
    Vec2 origin;
    Vec2 axisU;
    Vec2 axisV;

    Vec2 ToPicture(double u, double v) const { return origin + u * axisU + v * axisV; }
    // Face coordinates of a picture point (outside 0..1 when off the face).
    Vec2 ToFace(Vec2 p) const;
};

struct Cube {
    // The corners: top, left, right, centre (the near corner), lower left,
    // lower right and bottom.
    Vec2 top, left, right, centre, lowerLeft, lowerRight, bottom;

    // A cube whose silhouette fills the box from (x0, y0) of size w x h.
    static Cube InBox(double x0, double y0, double w, double h);

    FaceFrame Frame(Face face) const;
    std::optional<FacePoint> Locate(Vec2 p) const;
    // Signed distance to the silhouette, positive inside.
    double SilhouetteDistance(Vec2 p) const;
    // Distance to the nearest of the three inner edges meeting at the centre.
    double InnerEdgeDistance(Vec2 p) const;
};

// Where the pips of a face showing `count` lie, as on a real die; `inset` is
// how far the corner pips sit from the face's edges.
std::vector<Vec2> PipLayout(int count, double inset);

// The faces seen on the die whose top shows `value`: top, left, right.
// Opposite faces add up to seven.
std::array<int, 3> VisibleFaces(int value);

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
