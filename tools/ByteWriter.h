// Little- and big-endian field writers for the file encoders.
#pragma once

#include <cstdint>
#include <vector>

struct ByteWriter {
    std::vector<std::uint8_t> bytes;

    void U8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16(std::uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    void U32BigEndian(std::uint32_t v) {
        U8(v >> 24);
        U8(v >> 16);
        U8(v >> 8);
        U8(v);
    }
    void Append(const std::vector<std::uint8_t> &more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
};

// BITMAPINFOHEADER; `height` is the stored biHeight (positive: bottom-up).
inline void WriteInfoHeader(ByteWriter &out, int width, int height, int bitCount,
                            std::uint32_t imageSize, std::uint32_t coloursUsed) {
    out.U32(40);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(height));
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(bitCount));
    out.U32(0); // BI_RGB
    out.U32(imageSize);
    out.U32(0);
    out.U32(0);
    out.U32(coloursUsed);
    out.U32(0);
}
