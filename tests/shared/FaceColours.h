#pragma once
#include <QtGui/QRgb>

// The colours of the face pictures: black outlines and pips, the light grey
// of the shaded faces, the white of the top one, and the magenta around the
// die, which the die control paints in its own background colour. The
// drawing library holds the same values; the tests state them here once.
namespace FaceColours {
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb LightGrey = 0xFFC0C0C0;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Magenta = 0xFFFF00FF;
} // namespace FaceColours
