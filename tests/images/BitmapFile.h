#pragma once
#include "BitmapHeader.h"

#include <QtGui/QImage>

class QString;

// A .bmp file as the program's resources hold it: its stored header and its
// picture as Qt reads it.
struct TBitmapFile {
    TBitmapHeader Header;
    QImage Picture;      // as read, in 32-bit RGB
    QList<QRgb> Palette; // as stored, for indexed pictures

    // Throws std::runtime_error for a file that is not an uncompressed
    // bottom-up bitmap of the size it states, or that Qt cannot read.
    static TBitmapFile Read(const QString &Path);
};
