#include "FaceImages.h"

#include "DieGeometry.h"

#include <cmath>

const std::array<Rgb, 16> kStandardPalette{
    RgbFromHex(0x000000), RgbFromHex(0x800000), RgbFromHex(0x008000), RgbFromHex(0x808000),
    RgbFromHex(0x000080), RgbFromHex(0x800080), RgbFromHex(0x008080), RgbFromHex(0xC0C0C0),
    RgbFromHex(0x808080), RgbFromHex(0xFF0000), RgbFromHex(0x00FF00), RgbFromHex(0xFFFF00),
    RgbFromHex(0x0000FF), RgbFromHex(0xFF00FF), RgbFromHex(0x00FFFF), RgbFromHex(0xFFFFFF),
};

namespace {

constexpr int kSize = 64;

// The silhouette reaches a little past the ideal hexagon so that the slanted
// staircase edges stay solid; the outline is two pixels thick everywhere.
constexpr double kSilhouetteSlack = 0.4;
constexpr double kOuterOutline = 1.7;
constexpr double kInnerHalfOutline = 1.0;

// Pip radius in face units: the top rhombus is wider than a side face, so
// its pips need a smaller radius to come out about 7 pixels wide.
double PipRadius(Face face) {
    return face == Face::Top ? 0.086 : 0.1;
}

double PipInset(Face face) {
    return face == Face::Top ? 0.25 : 0.23;
}

bool InsidePicture(int x, int y, double silhouette) {
    if (y == 0 || y == kSize - 1)
        return false;
    // The side corners stay sharp: the outer columns only run from row 16 to 47.
    if ((x == 0 || x == kSize - 1) && (y < 16 || y > 47))
        return false;
    return silhouette > -kSilhouetteSlack;
}

bool OnPip(const FacePoint &at, int count) {
    const double r = PipRadius(at.face);
    for (Vec2 pip : PipLayout(count, PipInset(at.face))) {
        if (std::hypot(at.u - pip.x, at.v - pip.y) <= r)
            return true;
    }
    return false;
}

} // namespace

IndexedImage DrawFace(int value) {
    const Cube cube = Cube::InBox(0, 1, kSize, kSize - 2);
    const std::array<int, 3> faces = VisibleFaces(value);
    IndexedImage image(kSize, kSize, kMagenta);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 p{x + 0.5, y + 0.5};
            const double silhouette = cube.SilhouetteDistance(p);
            if (!InsidePicture(x, y, silhouette))
                continue;
            if (silhouette < kOuterOutline || cube.InnerEdgeDistance(p) < kInnerHalfOutline) {
                image.At(x, y) = kBlack;
                continue;
            }
            // Every pixel off the outline lies on one of the three faces.
            const auto at = cube.Locate(p);
            if (!at) {
                image.At(x, y) = kBlack;
                continue;
            }
            const int count = faces[static_cast<std::size_t>(at->face)];
            if (OnPip(*at, count))
                image.At(x, y) = kBlack;
            else
                image.At(x, y) = at->face == Face::Left ? kLightGrey : kWhite;
        }
    }
    return image;
}
