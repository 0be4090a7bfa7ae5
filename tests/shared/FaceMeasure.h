#pragma once
#include <QtCore/QString>

class QImage;

// Tells a die face drawn at the device's pixels from the 64-pixel face
// enlarged (pixel by pixel or smoothly) to the same size, for tests that see
// the face only as pixels: a screenshot, or the die's own painting.
//
// A face passes when all of these hold:
// - Size: it is qRound(64 * Scale) pixels square.
// - Colours: it holds only black, the left face's light grey (C0C0C0), white
//   and the background (its top-left pixel); smoothing leaves blends between
//   them along every edge. Up to one pixel in a thousand may stray.
// - Pips: the black patches off the outline are the pips of one of the six
//   faces (so many on the top, the left and the right face), and on each face
//   their pixel counts differ by no more than an eighth of the largest or 4
//   pixels, whichever is more (the 64-pixel top pips are of 20 to 24 pixels):
//   drawn pips are one shape placed alike, while an uneven enlargement
//   doubles some of their rows and columns and not others.
// - Roundness: each pip is an ellipse foreshortened as the face it lies on:
//   the spread of its pixels, measured in that face's own coordinates, is
//   the same in every direction within a ratio of 1.6 (a 64-pixel pip is only
//   3 or 4 rows high, which allows no closer measure).
// - Slanted outline: along the four slanted outer edges the outline's outer
//   boundary moves by at most one row from one column to the next, as a line
//   of that slope drawn at its size does; an enlarged face steps by whole
//   enlarged pixels (2 or 3 rows at once).
// - Vertical outline: along the middle half of the two vertical outer edges
//   every row has the same number of black columns, on the left and on the
//   right alike.
//
// Face: the picture of one die face as shown on screen, (qRound(64 * Scale))^2
// pixels, its key colour replaced by any light background (white on the
// overlay). Returns why Face does not look drawn at Scale, or an empty string
// when it does.
QString FaceDrawingFault(const QImage &Face, double Scale);
