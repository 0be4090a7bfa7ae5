// The six 64 x 64 face pictures of the die control, in the 16-colour palette.
#pragma once

#include "Raster.h"

#include <array>

// The standard 16-colour palette in its usual order.
extern const std::array<Rgb, 16> kStandardPalette;

enum PaletteIndex : std::uint8_t {
    kBlack = 0,
    kLightGrey = 7,
    kMagenta = 13,
    kWhite = 15,
};

// The die with `value` (1..6) on its top face, on the magenta key colour.
IndexedImage DrawFace(int value);
