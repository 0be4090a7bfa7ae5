#pragma once
#include <QtGui/QImage>

class QString;

// The program's pictures, drawn from their geometry at any Scale of 1 or
// more, whole or not (a screen's device pixel ratio times the panel's zoom):
// a picture W x H pixels at Scale 1 is qRound(W * Scale) x qRound(H * Scale)
// pixels, drawn afresh at that size so its edges stay sharp (never resampled),
// and at Scale 1 it is exactly the file of the same name in resources/. The
// size alone decides the drawing, so two scales that round to one size draw
// the same picture. Each call draws the picture anew: keep what you use
// again. Both throw std::invalid_argument for a Scale below 1 or an argument
// outside the values below, and std::bad_alloc when the picture cannot be
// allocated.

// The face picture of the die whose top shows Value (1..6), qRound(64 * Scale)
// pixels square in 32-bit RGB (Format_RGB32): the die in black, white and
// light grey (C0C0C0) on the magenta (FF00FF) key colour, its outline about
// 2 * Scale pixels thick. Between whole scales every pip of a face covers the
// same pixels. Scale 1 is DICE<Value>.bmp.
QImage DrawFace(int Value, double Scale);

// The toolbar picture Name in 32-bit RGB (Format_RGB32): "im1d", "imHelp" and
// "imClose" are qRound(21 * Scale) pixels square, "im2de" and "im2ds"
// qRound(42 * Scale) wide and qRound(21 * Scale) high; rims and borders are
// whole pixels, alike on every side. "im2ds" is two tiles like "im1d", each
// half its width (the right one a pixel wider when the width is odd). Scale 1
// is <Name>.bmp.
QImage DrawToolbarPicture(const QString &Name, double Scale);
