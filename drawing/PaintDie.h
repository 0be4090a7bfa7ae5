#pragma once
#include "Cube.h"
#include "DieStyle.h"

#include <QtGui/QImage>

#include <array>

// Paints the die over whatever Picture (32-bit RGB) holds, its faces showing
// Pips (top, left, right). With several samples a pixel the edges blend into
// what lies under them, for small pictures where hard edges would look ragged.
void PaintDie(QImage &Picture, const TCube &Cube, const TDieStyle &Style,
              const std::array<int, 3> &Pips);
