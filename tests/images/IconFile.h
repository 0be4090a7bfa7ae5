#pragma once
#include "BitmapHeader.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

class QString;

// An .ico file: its directory's first entry and that image's stored header
// and mask, and its picture as Qt reads it.
struct TIconFile {
    int Reserved = 0, Type = 0, Count = 0;
    struct TEntry {
        int Width = 0, Height = 0, ColourCount = 0, Reserved = 0, Planes = 0, BitCount = 0;
        quint32 Bytes = 0, Offset = 0;
    } Entry;
    TBitmapHeader Header; // its height covers the picture and the mask
    QByteArray Mask;      // the AND mask bytes, rows padded to 4 bytes
    QImage Picture;       // as read, in 32-bit RGB

    // Throws std::runtime_error for a file whose records run past its end or
    // that Qt cannot read.
    static TIconFile Read(const QString &Path);
};
