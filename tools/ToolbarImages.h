// The five toolbar pictures of the overlay window (24-bit colour).
#pragma once

#include "Raster.h"

RgbImage DrawOneDieTile();        // im1d, 21 x 21
RgbImage DrawSeparateDiceTiles(); // im2ds, 42 x 21
RgbImage DrawTwoDiceTile();       // im2de, 42 x 21
RgbImage DrawHelpButton();        // imHelp, 21 x 21
RgbImage DrawCloseButton();       // imClose, 21 x 21

// The overlay window keys this colour out; nothing drawn on a panel may use it.
inline constexpr Rgb kTransparentKey{0x00, 0x40, 0x80};
