#pragma once
#include <QtGui/QImage>

class QString;

// The program's pictures, drawn from their geometry at any whole Scale: at
// Scale k a picture is k times as wide and as high, drawn afresh at that size
// so its edges stay sharp (never enlarged pixel by pixel), and at Scale 1 it
// is exactly the file of the same name in resources/. Each call draws the
// picture anew: keep what you use again. Both throw std::invalid_argument for
// a Scale below 1 or an argument outside the values below, and std::bad_alloc
// when the picture cannot be allocated.

// The face picture of the die whose top shows Value (1..6), 64 * Scale pixels
// square in 32-bit RGB (Format_RGB32): the die in black, white and light grey
// (C0C0C0) on the magenta (FF00FF) key colour, its outline 2 * Scale pixels
// thick. Scale 1 is DICE<Value>.bmp.
QImage DrawFace(int Value, int Scale);

// The toolbar picture Name in 32-bit RGB (Format_RGB32): "im1d", "imHelp" and
// "imClose" are 21 * Scale pixels square, "im2de" and "im2ds" 42 * Scale wide
// and 21 * Scale high. Scale 1 is <Name>.bmp.
QImage DrawToolbarPicture(const QString &Name, int Scale);
