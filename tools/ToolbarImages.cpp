#include "ToolbarImages.h"

#include "DieRender.h" // Mix

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kTile = 21;

constexpr Rgb kWhite = RgbFromHex(0xFFFFFF);
constexpr Rgb kBlack = RgbFromHex(0x000000);

// Where along the diagonal from top left (0) to bottom right (1) a pixel lies.
double Diagonal(int x, int y, int x0, int y0, int x1, int y1) {
    const double tx = x1 > x0 ? double(x - x0) / (x1 - x0) : 0;
    const double ty = y1 > y0 ? double(y - y0) / (y1 - y0) : 0;
    return std::clamp((tx + ty) / 2, 0.0, 1.0);
}

// A blue tile with a light rim, darker corner pixels, a diagonal shade and a
// bevel: lighter just inside the top and left rim, darker inside the bottom
// and right.
void DrawTile(RgbImage &image, int x0, int width) {
    const Rgb rim = RgbFromHex(0xBDCCF0);
    const Rgb corner = RgbFromHex(0x7999DE);
    const Rgb from = RgbFromHex(0x87A1EA);
    const Rgb to = RgbFromHex(0x3F66CF);
    const int x1 = x0 + width - 1;
    const int y1 = kTile - 1;
    for (int y = 0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Rgb c;
            if (x == x0 || x == x1 || y == 0 || y == y1)
                c = rim;
            else {
                c = Mix(from, to, Diagonal(x, y, x0 + 1, 1, x1 - 1, y1 - 1));
                if (y == 1 || x == x0 + 1)
                    c = Mix(c, kWhite, 0.3);
                else if (y == y1 - 1 || x == x1 - 1)
                    c = Mix(c, kBlack, 0.15);
            }
            image.At(x, y) = c;
        }
    }
    for (int x : {x0, x1})
        for (int y : {0, y1})
            image.At(x, y) = corner;
}

// The small die, 15 x 15 pixels: at this size a drawing from the cube's
// geometry smears, so it is laid out by hand on 2:1 pixel steps.
// g edge, w white face, l the shaded left face, # pip, . the tile.
constexpr std::array<const char *, 15> kSmallDie{
    "......ggg......", //
    "....ggwwwgg....", //
    "..ggwwwwwwwgg..", //
    "ggwwww###wwwwgg", // one pip on top
    "glggwwwwwwwggwg", //
    "g#llggwwwggww#g", // three on a diagonal on the left,
    "glllllgggwwwwwg", // five on the right
    "gllllllgw#wwwwg", //
    "gll#lllgwww#wwg", //
    "gllllllgwwwww#g", //
    "gllllllgwwwwwwg", //
    "gglll#lgw#wwwgg", //
    "..gglllgwwwgg..", //
    "....gglgwgg....", //
    "......ggg......", //
};

void DrawSmallDie(RgbImage &image, int x0, int y0) {
    for (std::size_t row = 0; row < kSmallDie.size(); ++row) {
        for (int col = 0; kSmallDie[row][col] != '\0'; ++col) {
            Rgb &pixel = image.At(x0 + col, y0 + static_cast<int>(row));
            switch (kSmallDie[row][col]) {
            case 'g':
                pixel = RgbFromHex(0x808080);
                break;
            case 'w':
                pixel = kWhite;
                break;
            case 'l':
                pixel = RgbFromHex(0xD4D4D4);
                break;
            case '#':
                pixel = kBlack;
                break;
            default:
                break;
            }
        }
    }
}

// The white-bordered rounded squares of the help and close buttons: a 1-pixel
// white border, then the square, whose corner pixels are pale so the square
// looks rounded.
template <typename Shade> RgbImage DrawButton(Shade shade, Rgb corner) {
    RgbImage image(kTile, kTile, kWhite);
    for (int y = 1; y < kTile - 1; ++y)
        for (int x = 1; x < kTile - 1; ++x)
            image.At(x, y) = shade(Diagonal(x, y, 1, 1, kTile - 2, kTile - 2));
    for (int x : {1, kTile - 2})
        for (int y : {1, kTile - 2})
            image.At(x, y) = corner;
    return image;
}

void Plot(RgbImage &image, const std::array<const char *, 13> &rows, int y0) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int x = 0; rows[r][x] != '\0'; ++x)
            if (rows[r][x] == '#')
                image.At(x, y0 + static_cast<int>(r)) = kWhite;
}

} // namespace

RgbImage DrawOneDieTile() {
    RgbImage image(kTile, kTile);
    DrawTile(image, 0, kTile);
    DrawSmallDie(image, 3, 3);
    return image;
}

RgbImage DrawSeparateDiceTiles() {
    const RgbImage one = DrawOneDieTile();
    RgbImage image(2 * kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            image.At(x, y) = image.At(x + kTile, y) = one.At(x, y);
    return image;
}

RgbImage DrawTwoDiceTile() {
    RgbImage image(2 * kTile, kTile);
    DrawTile(image, 0, 2 * kTile);
    DrawSmallDie(image, 5, 3);
    DrawSmallDie(image, 22, 3);
    return image;
}

RgbImage DrawHelpButton() {
    const Rgb from = RgbFromHex(0x97B4F9);
    const Rgb to = RgbFromHex(0x003AB9);
    RgbImage image = DrawButton([&](double t) { return Mix(from, to, t); }, RgbFromHex(0xDCE5FD));
    // The hook fills rows 4 to 13, the dot rows 15 and 16 in columns 9 and 10.
    Plot(image,
         {
             ".......######",
             "......########",
             "......##....##",
             "......##....##",
             "............##",
             "...........###",
             "..........###",
             ".........###",
             ".........##",
             ".........##",
             "",
             ".........##",
             ".........##",
         },
         4);
    return image;
}

RgbImage DrawCloseButton() {
    const Rgb from = RgbFromHex(0xF1AC9A);
    const Rgb mid = RgbFromHex(0xE46344);
    const Rgb to = RgbFromHex(0xAA2300);
    RgbImage image = DrawButton(
        [&](double t) { return t < 0.5 ? Mix(from, mid, 2 * t) : Mix(mid, to, 2 * t - 1); },
        RgbFromHex(0xFADDD5));
    // Two diagonals three pixels thick, from row and column 5 to 15.
    for (int y = 5; y <= 15; ++y)
        for (int x = 5; x <= 15; ++x)
            if (std::abs(x - y) <= 1 || std::abs(x + y - 20) <= 1)
                image.At(x, y) = kWhite;
    return image;
}
