// Plain pixel buffers and the few geometric helpers the drawings share.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

constexpr Rgb RgbFromHex(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
            static_cast<std::uint8_t>(rrggbb)};
}

// Row 0 is the top of the picture; the writers flip rows where a format wants it.
template <typename Pixel> struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Raster(int w, int h, Pixel fill = {})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    Pixel &At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel &At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using RgbImage = Raster<Rgb>;
using IndexedImage = Raster<std::uint8_t>;

struct Vec2 {
    double x = 0;
    double y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(double k, Vec2 a) {
    return {k * a.x, k * a.y};
}
