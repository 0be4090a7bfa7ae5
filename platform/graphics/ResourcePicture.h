#pragma once
class QByteArray;
class QImage;
class QString;

// The program's own pictures as a Windows program keeps them: a BMP file, and
// an ICO file whose first image is a device-independent bitmap twice its
// height (its colours, then its transparency mask). They are read straight
// from the resource's bytes, as LoadBitmap and LoadIcon read them: Qt's image
// readers first list every image plugin installed, even for a format of
// their own, and with the decoding that cost the start more than the rest of
// what the program adds to Qt's own start. Anything but an uncompressed
// bitmap of 1, 4, 8 or 24 bits per pixel is left to Qt's readers.

// A BMP file at Path, in 32-bit RGB; a null image when it cannot be read.
QImage ReadBitmapResource(const QString &Path);
// The first image of an ICO file at Path, in 32-bit ARGB (the mask's pixels
// transparent); a null image when it cannot be read.
QImage ReadIconResource(const QString &Path);

// The same from a file's bytes, without Qt's readers: a null image for
// anything but an uncompressed bitmap of 1, 4, 8 or 24 bits per pixel, its
// rows stored bottom first, wholly within the bytes.
QImage DecodeBitmapFile(const QByteArray &Bytes);
QImage DecodeIconFile(const QByteArray &Bytes);
