// The application icon: one die in a three-quarter view from above on white.
#pragma once

#include "Raster.h"

#include <array>

// The eleven colours of the 32 x 32 icon, in palette order.
extern const std::array<Rgb, 11> kIconColours;

// The 32 x 32 icon as indices into kIconColours.
IndexedImage DrawIcon32();

// The same die drawn at `size` x `size` in true colour, for the desktop icons.
RgbImage DrawIcon(int size);

RgbImage ExpandIcon(const IndexedImage &icon);
