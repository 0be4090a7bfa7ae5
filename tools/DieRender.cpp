/*
 * Paints an anti-aliased die onto an RGB image by supersampling. Each pixel is split into a grid
 * of points, each point is classed as background, outline, inner edge, pip or plain face, and the
 * average of their colours becomes the pixel. The cube supplies the geometry, the style the
 * colours and widths.
 */
#include "DieRender.h"

#include <algorithm>
#include <cmath>

// Keep t within 0..1, as the result is narrowed to a byte without clamping. From 0 to 255 at t =
// 0.5 a channel is 127.5, rounded to 128.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto channel = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

namespace {

struct Accumulator {
    double r = 0, g = 0, b = 0;
    void Add(Rgb c) {
        r += c.r;
        g += c.g;
        b += c.b;
    }
};

std::uint8_t Average(double sum, int n) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(sum / n), 0L, 255L));
}

} // namespace

void RenderDie(RgbImage &image, const Cube &cube, const DieStyle &style, int top, int left,
               int right) {
    const std::array<int, 3> counts{top, left, right};
    std::array<std::vector<Vec2>, 3> pips;
    for (std::size_t i = 0; i < pips.size(); ++i)
        pips[i] = PipLayout(counts[i], style.pipInset);
    const std::array<Rgb, 3> faceColours{style.top, style.left, style.right};

    const int n = style.samples;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Accumulator sum;
            bool touched = false;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Vec2 p{x + (sx + 0.5) / n, y + (sy + 0.5) / n};
                    const double silhouette = cube.SilhouetteDistance(p);
                    if (silhouette < 0) {
                        // The pixel is written only after its last sample, so this still reads the
                        // old background and blends the edge into it.
                        sum.Add(image.At(x, y));
                        continue;
                    }
                    touched = true;
                    if (silhouette < style.outerEdgeWidth) {
                        sum.Add(style.outerEdge);
                        continue;
                    }
                    if (cube.InnerEdgeDistance(p) < style.innerEdgeWidth / 2) {
                        sum.Add(style.innerEdge);
                        continue;
                    }
                    const auto at = cube.Locate(p);
                    if (!at) {
                        // A point that rounding leaves in no face is drawn as an edge, since there
                        // is no face to index.
                        sum.Add(style.innerEdge);
                        continue;
                    }
                    const auto face = static_cast<std::size_t>(at->face);
                    const bool onPip =
                        std::any_of(pips[face].begin(), pips[face].end(), [&](Vec2 c) {
                            return std::hypot(at->u - c.x, at->v - c.y) <= style.pipRadius;
                        });
                    sum.Add(onPip ? style.pip : faceColours[face]);
                }
            }
            // Pixels wholly outside the die keep their exact value.
            if (touched)
                image.At(x, y) = {Average(sum.r, n * n), Average(sum.g, n * n),
                                  Average(sum.b, n * n)};
        }
    }
}
