#include "IcoWriter.h"

#include "ByteWriter.h"

#include <stdexcept>

std::vector<std::uint8_t> EncodeIco8(const IndexedImage &image, const std::vector<Rgb> &palette) {
    if (palette.size() > 256 || image.width > 255 || image.height > 255)
        throw std::invalid_argument("icon too large for an 8-bit ICO image");
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    const std::uint32_t pixelRow = (w + 3) / 4 * 4;
    const std::uint32_t maskRow = (w + 31) / 32 * 4;
    const std::uint32_t bitmapSize = pixelRow * h + maskRow * h;
    const std::uint32_t imageSize = 40 + 256 * 4 + bitmapSize;

    ByteWriter out;
    out.U16(0); // reserved
    out.U16(1); // icon
    out.U16(1); // one image
    out.U8(w);
    out.U8(h);
    // The colour-count field is the one the icon has always carried, not a
    // count of palette entries.
    out.U8(8);
    out.U8(0);
    out.U16(1); // planes
    out.U16(8); // bits per pixel
    out.U32(imageSize);
    out.U32(6 + 16);

    // The bitmap's height covers the picture and the mask together.
    WriteInfoHeader(out, image.width, 2 * image.height, 8, bitmapSize, 0);
    for (std::size_t i = 0; i < 256; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : Rgb{};
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            out.U8(image.At(x, y));
        for (std::uint32_t pad = w; pad < pixelRow; ++pad)
            out.U8(0);
    }
    // Every mask bit 0: the whole square, white included, is opaque.
    for (std::uint32_t i = 0; i < maskRow * h; ++i)
        out.U8(0);
    return out.bytes;
}
