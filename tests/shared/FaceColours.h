#pragma once
#include <QtGui/QImage>
#include <QtGui/QRgb>

#include <algorithm>

// The colours of the face pictures: black outlines and pips, the light grey
// of the shaded faces, the white of the top one, and the magenta around the
// die, which the die control paints in its own background colour. The
// drawing library holds the same values; the tests state them here once.
namespace FaceColours {
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb LightGrey = 0xFFC0C0C0;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Magenta = 0xFFFF00FF;

// A face picture in 32-bit RGB as a die of colour DieColour shows it: its
// magenta in that colour.
inline QImage OnDie(QImage Face, QRgb DieColour) {
    for (int Y = 0; Y < Face.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Face.scanLine(Y));
        std::replace(Line, Line + Face.width(), Magenta, DieColour);
    }
    return Face;
}
} // namespace FaceColours
