#include "BitmapFile.h"

#include <QFile>

#include <stdexcept>

namespace {

std::uint32_t U32(const QByteArray &b, qsizetype at) {
    if (at < 0 || at + 4 > b.size())
        throw std::runtime_error("file too short");
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

std::uint16_t U16(const QByteArray &b, qsizetype at) {
    if (at < 0 || at + 2 > b.size())
        throw std::runtime_error("file too short");
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint8_t U8(const QByteArray &b, qsizetype at) {
    if (at < 0 || at >= b.size())
        throw std::runtime_error("file too short");
    return static_cast<std::uint8_t>(b[at]);
}

InfoHeader ReadInfoHeader(const QByteArray &b, qsizetype at) {
    InfoHeader h;
    h.size = U32(b, at);
    h.width = static_cast<std::int32_t>(U32(b, at + 4));
    h.height = static_cast<std::int32_t>(U32(b, at + 8));
    h.planes = U16(b, at + 12);
    h.bitCount = U16(b, at + 14);
    h.compression = U32(b, at + 16);
    h.coloursUsed = U32(b, at + 32);
    if (h.size != 40)
        throw std::runtime_error("not a BITMAPINFOHEADER");
    return h;
}

// Reads the palette and the rows of a BI_RGB bitmap whose info header starts
// at `at`; `rows` may be less than the stored height (icons store a mask too).
Bitmap ReadDib(const QByteArray &b, qsizetype at, qsizetype pixelsAt, int rows) {
    Bitmap bmp;
    bmp.header = ReadInfoHeader(b, at);
    const InfoHeader &h = bmp.header;
    if (h.compression != 0 || h.width <= 0 || rows <= 0)
        throw std::runtime_error("only uncompressed bottom-up bitmaps are read");
    bmp.width = h.width;
    bmp.height = rows;
    if (h.bitCount <= 8) {
        const std::uint32_t entries = h.coloursUsed ? h.coloursUsed : 1u << h.bitCount;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const qsizetype e = at + h.size + 4 * i;
            bmp.palette.append(qRgb(U8(b, e + 2), U8(b, e + 1), U8(b, e)));
        }
    }
    if (pixelsAt < 0)
        pixelsAt = at + h.size + 4 * bmp.palette.size();
    const qsizetype rowBytes = (qsizetype(h.width) * h.bitCount + 31) / 32 * 4;
    bmp.pixels.resize(qsizetype(bmp.width) * rows);
    if (h.bitCount <= 8)
        bmp.indices.resize(bmp.pixels.size());
    for (int y = 0; y < rows; ++y) {
        const qsizetype row = pixelsAt + qsizetype(rows - 1 - y) * rowBytes;
        for (int x = 0; x < bmp.width; ++x) {
            const qsizetype i = qsizetype(y) * bmp.width + x;
            if (h.bitCount == 24) {
                const qsizetype p = row + 3 * x;
                bmp.pixels[i] = qRgb(U8(b, p + 2), U8(b, p + 1), U8(b, p));
                continue;
            }
            int index = 0;
            if (h.bitCount == 8)
                index = U8(b, row + x);
            else if (h.bitCount == 4)
                index = (U8(b, row + x / 2) >> (x % 2 ? 0 : 4)) & 0x0F;
            else
                throw std::runtime_error("unexpected bit count");
            if (index >= bmp.palette.size())
                throw std::runtime_error("index outside the palette");
            bmp.indices[i] = index;
            bmp.pixels[i] = bmp.palette[index];
        }
    }
    if (pixelsAt + rowBytes * rows > b.size())
        throw std::runtime_error("pixel data cut short");
    return bmp;
}

} // namespace

Bitmap ReadBmp(const QByteArray &file) {
    if (!file.startsWith("BM") || U32(file, 2) != std::uint32_t(file.size()))
        throw std::runtime_error("not a BMP file of the stated size");
    const InfoHeader h = ReadInfoHeader(file, 14);
    if (h.height <= 0)
        throw std::runtime_error("not stored bottom-up");
    return ReadDib(file, 14, U32(file, 10), h.height);
}

IconFile ReadIco(const QByteArray &file) {
    IconFile ico;
    ico.reserved = U16(file, 0);
    ico.type = U16(file, 2);
    ico.count = U16(file, 4);
    IconEntry &e = ico.entry;
    e.width = U8(file, 6);
    e.height = U8(file, 7);
    e.colourCount = U8(file, 8);
    e.reserved = U8(file, 9);
    e.planes = U16(file, 10);
    e.bitCount = U16(file, 12);
    e.bytes = U32(file, 14);
    e.offset = U32(file, 18);
    const InfoHeader h = ReadInfoHeader(file, e.offset);
    ico.image = ReadDib(file, e.offset, -1, h.height / 2);
    const qsizetype pixelsAt = e.offset + h.size + 4 * ico.image.palette.size();
    const qsizetype rowBytes = (qsizetype(h.width) * h.bitCount + 31) / 32 * 4;
    const qsizetype maskAt = pixelsAt + rowBytes * ico.image.height;
    ico.mask = file.mid(maskAt, (qsizetype(h.width) + 31) / 32 * 4 * ico.image.height);
    return ico;
}

QByteArray ReadWholeFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    return f.readAll();
}
