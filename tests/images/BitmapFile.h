// Reads uncompressed BMP and ICO files field by field, so the tests check the
// stored bytes themselves rather than what an image library makes of them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGui/qrgb.h>

#include <cstdint>

struct InfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // as stored: positive means bottom-up
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

struct Bitmap {
    InfoHeader header;
    QList<QRgb> palette; // empty for 24-bit pictures
    QList<QRgb> pixels;  // row 0 first, opaque colours
    QList<int> indices;  // palette indices, for indexed pictures
    int width = 0;
    int height = 0;

    QRgb At(int x, int y) const { return pixels[y * width + x]; }
};

// The picture in a .bmp file; throws std::runtime_error on a malformed file.
Bitmap ReadBmp(const QByteArray &file);

struct IconEntry {
    int width = 0, height = 0, colourCount = 0, reserved = 0, planes = 0, bitCount = 0;
    std::uint32_t bytes = 0, offset = 0;
};

struct IconFile {
    int reserved = 0, type = 0, count = 0;
    IconEntry entry; // the first image
    Bitmap image;    // its picture, height halved (the stored height covers the mask)
    QByteArray mask; // the AND mask bytes, rows padded to 4 bytes
};

IconFile ReadIco(const QByteArray &file);

QByteArray ReadWholeFile(const QString &path);
