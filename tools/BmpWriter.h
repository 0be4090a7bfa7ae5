// Uncompressed bottom-up BMP files with a BITMAPINFOHEADER.
#pragma once

#include "Raster.h"

#include <array>
#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodeBmp4(const IndexedImage &image, const std::array<Rgb, 16> &palette);
std::vector<std::uint8_t> EncodeBmp24(const RgbImage &image);
