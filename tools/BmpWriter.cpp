#include "BmpWriter.h"

#include "ByteWriter.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t RowBytes(int width, int bitCount) {
    return static_cast<std::uint32_t>((width * bitCount + 31) / 32 * 4);
}

void WriteFileHeader(ByteWriter &out, std::uint32_t paletteSize, std::uint32_t imageSize) {
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + paletteSize;
    out.U8('B');
    out.U8('M');
    out.U32(offset + imageSize);
    out.U32(0);
    out.U32(offset);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp4(const IndexedImage &image,
                                     const std::array<Rgb, 16> &palette) {
    const std::uint32_t rowBytes = RowBytes(image.width, 4);
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(image.height);
    ByteWriter out;
    WriteFileHeader(out, 16 * 4, imageSize);
    WriteInfoHeader(out, image.width, image.height, 4, imageSize, 16);
    for (const Rgb &c : palette) {
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.At(x, y) & 0x0F;
            row[static_cast<std::size_t>(x / 2)] |= (x % 2 == 0) ? index << 4 : index;
        }
        out.Append(row);
    }
    return out.bytes;
}

std::vector<std::uint8_t> EncodeBmp24(const RgbImage &image) {
    const std::uint32_t rowBytes = RowBytes(image.width, 24);
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(image.height);
    ByteWriter out;
    WriteFileHeader(out, 0, imageSize);
    WriteInfoHeader(out, image.width, image.height, 24, imageSize, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            const Rgb &c = image.At(x, y);
            row[static_cast<std::size_t>(3 * x)] = c.b;
            row[static_cast<std::size_t>(3 * x + 1)] = c.g;
            row[static_cast<std::size_t>(3 * x + 2)] = c.r;
        }
        out.Append(row);
    }
    return out.bytes;
}
