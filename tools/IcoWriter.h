#pragma once
#include <QtCore/QByteArray>
#include <QtGui/QImage>

// An ICO file holding Icon, an 8-bit indexed picture of at most 255 x 255, with
// its colour table padded to 256 entries and an all-opaque mask. Qt writes no
// 8-bit icons.
QByteArray EncodeIco8(const QImage &Icon);
