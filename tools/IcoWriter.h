// An ICO file holding one 8-bit 32 x 32 image with an all-opaque mask.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodeIco8(const IndexedImage &image, const std::vector<Rgb> &palette);
