// A minimal PNG encoder (8-bit RGB, zlib stream of stored deflate blocks):
// no compression library, so the bytes depend on the pixels alone.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodePng(const RgbImage &image);

std::uint32_t Crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::vector<std::uint8_t> &data);
