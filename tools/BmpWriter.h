#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QImage>

// Uncompressed bottom-up BMP files with a BITMAPINFOHEADER and no resolution.
// Qt writes neither 4-bit files nor files without a resolution, and the
// committed pictures are both.

// The standard 16-colour palette in its usual order, the one the face files store.
extern const QList<QRgb> StandardPalette;

// Picture in 4 bits a pixel over Palette (16 colours); throws
// std::invalid_argument for a pixel whose colour is not in it.
QByteArray EncodeBmp4(const QImage &Picture, const QList<QRgb> &Palette);
QByteArray EncodeBmp24(const QImage &Picture);
