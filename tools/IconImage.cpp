/*
 * Draws the icon's die in two ways from one cube, style and set of pip counts, so the results
 * agree in shape. The 32-pixel version measures how much of each pixel every part covers and picks
 * a single palette colour from those shares. The version for other sizes blends true colours
 * through RenderDie. A last helper turns the indexed picture into RGB by table lookup.
 */
#include "IconImage.h"

#include "DieGeometry.h"
#include "DieRender.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// These values index kIconColours and are stored as the icon's pixels, so both lists must keep the
// same order and length.
enum Colour : std::uint8_t {
    kWhite,
    kLightGrey,
    kGrey,
    kBlack,
    kCream,
    kPaleGreen,
    kDarkGrey,
    kSlate,
    kMidGrey,
    kDarkOlive,
    kDarkNavy,
};

constexpr int kIconSize = 32;
constexpr int kSamples = 6;

// Top, left and right pips of the icon's die.
constexpr int kTopPips = 1;
constexpr int kLeftPips = 3;
constexpr int kRightPips = 5;

// The margin grows with the size. At 32 it is 1 pixel, so w is 30, h is 30 * 62 / 64 = 29.0625 and
// the box starts at y = 1.46875, centred vertically.
Cube IconCube(int size) {
    const double margin = size / 32.0;
    const double w = size - 2 * margin;
    const double h = w * 62.0 / 64.0;
    return Cube::InBox(margin, (size - h) / 2, w, h);
}

// Edge widths are in pixels and so need scaling, 2 pixels at size 64; the pip radius and inset are
// in face units, which grow with the cube.
DieStyle IconStyle(int size) {
    const double scale = size / 32.0;
    return {
        .top = RgbFromHex(0xFFFFFF),
        .left = RgbFromHex(0xC0C0C0),
        .right = RgbFromHex(0xFFFFFF),
        .outerEdge = RgbFromHex(0x202040),
        .innerEdge = RgbFromHex(0x404040),
        .pip = RgbFromHex(0x000000),
        .outerEdgeWidth = 1.0 * scale,
        .innerEdgeWidth = 1.0 * scale,
        .pipRadius = 0.12,
        .pipInset = 0.25,
        .samples = kSamples,
    };
}

// How much of a pixel each part of the drawing covers.
struct Coverage {
    // White counts the background outside the die as well as the plain top and right faces.
    double outerEdge = 0, innerEdge = 0, pip = 0, left = 0, white = 0;
};

// Classes samples in the same order as RenderDie, but adds up shares instead of colours. Each of
// the 36 samples adds 1/36 to exactly one field, so the fields sum to 1 apart from rounding.
Coverage Measure(const Cube &cube, const DieStyle &style, int x, int y) {
    const std::array<std::vector<Vec2>, 3> pips{PipLayout(kTopPips, style.pipInset),
                                                PipLayout(kLeftPips, style.pipInset),
                                                PipLayout(kRightPips, style.pipInset)};
    Coverage c;
    const double weight = 1.0 / (kSamples * kSamples);
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const Vec2 p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
            const double silhouette = cube.SilhouetteDistance(p);
            const auto at = cube.Locate(p);
            if (silhouette < 0)
                c.white += weight;
            else if (silhouette < style.outerEdgeWidth)
                c.outerEdge += weight;
            else if (!at || cube.InnerEdgeDistance(p) < style.innerEdgeWidth / 2)
                c.innerEdge += weight;
            else {
                const auto &facePips = pips[static_cast<std::size_t>(at->face)];
                const bool onPip = std::any_of(facePips.begin(), facePips.end(), [&](Vec2 q) {
                    return std::hypot(at->u - q.x, at->v - q.y) <= style.pipRadius;
                });
                if (onPip)
                    c.pip += weight;
                else if (at->face == Face::Left)
                    c.left += weight;
                else
                    c.white += weight;
            }
        }
    }
    return c;
}

// Each colour of the small palette has one job: the pips are black with grey
// shading toward the face they sit on, the outline is dark navy fading through
// slate and grey to cream on white (olive over the grey face), and the inner
// edges are dark grey.
Colour Pick(const Coverage &c) {
    // The tests below run by priority and the first match wins, so their order matters. With 8 of
    // 36 samples on a pip the share is 0.22, which misses 0.5 but passes 0.2: dark grey over the
    // left face, grey elsewhere.
    const bool onGrey = c.left > c.white;
    if (c.pip >= 0.5)
        return kBlack;
    if (c.pip >= 0.2)
        return onGrey ? kDarkGrey : kGrey;
    if (c.pip >= 0.06)
        return onGrey ? kPaleGreen : kLightGrey;
    if (c.outerEdge >= 0.55)
        return kDarkNavy;
    if (c.outerEdge >= 0.3)
        return onGrey ? kDarkOlive : kSlate;
    if (c.outerEdge >= 0.12)
        return onGrey ? kGrey : kMidGrey;
    if (c.innerEdge >= 0.5)
        return kDarkGrey;
    if (c.innerEdge >= 0.2)
        return onGrey ? kGrey : kMidGrey;
    // A faint outline comes after the inner edges, so a share of 2/36 tints the pixel only where
    // no inner edge reaches 0.2.
    if (c.outerEdge >= 0.03)
        return onGrey ? kLightGrey : kCream;
    return onGrey ? kLightGrey : kWhite;
}

} // namespace

const std::array<Rgb, 11> kIconColours{
    RgbFromHex(0xFFFFFF), RgbFromHex(0xC0C0C0), RgbFromHex(0x808080), RgbFromHex(0x000000),
    RgbFromHex(0xFFFBF0), RgbFromHex(0xC0DCC0), RgbFromHex(0x404040), RgbFromHex(0x606080),
    RgbFromHex(0xA0A0A4), RgbFromHex(0x606040), RgbFromHex(0x202040),
};

IndexedImage DrawIcon32() {
    const Cube cube = IconCube(kIconSize);
    const DieStyle style = IconStyle(kIconSize);
    IndexedImage icon(kIconSize, kIconSize, kWhite);
    std::array<bool, kIconColours.size()> used{};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const Colour colour = Pick(Measure(cube, style, x, y));
            icon.At(x, y) = colour;
            used[colour] = true;
        }
    }
    // The palette is part of the icon's identity: a drawing change that drops
    // one of its colours must be noticed, not shipped.
    if (!std::all_of(used.begin(), used.end(), [](bool u) { return u; }))
        throw std::logic_error("the icon no longer uses all of its eleven colours");
    return icon;
}

RgbImage DrawIcon(int size) {
    RgbImage image(size, size, RgbFromHex(0xFFFFFF));
    RenderDie(image, IconCube(size), IconStyle(size), kTopPips, kLeftPips, kRightPips);
    return image;
}

// Each index must be below eleven, as the lookup is unchecked; pictures from DrawIcon32 meet this.
RgbImage ExpandIcon(const IndexedImage &icon) {
    RgbImage image(icon.width, icon.height);
    for (std::size_t i = 0; i < icon.pixels.size(); ++i)
        image.pixels[i] = kIconColours[icon.pixels[i]];
    return image;
}
