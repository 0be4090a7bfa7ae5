/*
 * Turns an RGB raster into a complete PNG in memory, without compressing anything. EncodePng lays
 * the pixels out as filtered rows, ZlibStored wraps them in a zlib stream, and WriteChunk frames
 * each part with its length and CRC. Crc32 guards the chunks, while Adler32 covers the raw rows
 * inside the stream.
 */
#include "PngWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The length counts the data alone, but the CRC also covers the four type bytes, so both are
// joined in one buffer first.
void WriteChunk(ByteWriter &out, std::string_view type, const std::vector<std::uint8_t> &data) {
    out.U32BigEndian(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.Append(typed);
    out.U32BigEndian(Crc32(typed.data(), typed.size()));
}

std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t> &raw) {
    constexpr std::size_t kMaxBlock = 65535;
    ByteWriter z;
    z.U8(0x78); // deflate, 32 KiB window
    z.U8(0x01); // fastest, header check bits
    std::size_t pos = 0;
    // Testing at the end gives empty input its one final block of length 0. With 65536 bytes, the
    // first block takes 65535 with flag 0 and the second takes 1 with flag 1.
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.U8(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        z.U16(static_cast<std::uint32_t>(len));
        z.U16(static_cast<std::uint32_t>(~len & 0xFFFF));
        z.bytes.insert(z.bytes.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                       raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    z.U32BigEndian(Adler32(raw));
    return z.bytes;
}

} // namespace

// Inverting on entry and exit lets a previous result be passed as crc to continue over further
// bytes.
std::uint32_t Crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t> &data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(const RgbImage &image) {
    ByteWriter header;
    header.U32BigEndian(static_cast<std::uint32_t>(image.width));
    header.U32BigEndian(static_cast<std::uint32_t>(image.height));
    header.U8(8); // bits per channel
    header.U8(2); // RGB
    header.U8(0); // deflate
    header.U8(0); // adaptive filtering
    header.U8(0); // not interlaced

    std::vector<std::uint8_t> raw;
    // Each row takes a filter byte plus three per pixel: 64 bytes at width 21.
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * image.width));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < image.width; ++x) {
            const Rgb &c = image.At(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b});
        }
    }

    ByteWriter out;
    out.bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    WriteChunk(out, "IHDR", header.bytes);
    WriteChunk(out, "IDAT", ZlibStored(raw));
    WriteChunk(out, "IEND", {});
    return out.bytes;
}
