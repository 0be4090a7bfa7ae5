/*
 * Parses the header and palette of a .bmp file by hand and has Qt decode the same bytes for the
 * picture, so the stored values can be looked at beside what Qt makes of them. Each failed check
 * throws before a result is returned.
 */
#include "BitmapFile.h"

#include "ByteReader.h"
#include "WholeFile.h"

#include <QtCore/QString>

#include <stdexcept>

TBitmapFile TBitmapFile::Read(const QString &Path) {
    const QByteArray Bytes = ReadWholeFile(Path);
    ByteReader Reader(Bytes);
    if (Reader.U8() != 'B' || Reader.U8() != 'M' || Reader.U32() != quint32(Bytes.size()))
        throw std::runtime_error("not a BMP file of the stated size");
    Reader.U32(); // reserved
    const quint32 PixelsAt = Reader.U32();
    TBitmapFile File;
    File.Header = TBitmapHeader::Read(Reader);
    const TBitmapHeader &Header = File.Header;
    if (Header.Compression != 0 || Header.Width <= 0 || Header.Height <= 0)
        throw std::runtime_error("not an uncompressed bottom-up bitmap");
    // The palette starts right where the header read stopped, so nothing may be read in between.
    // Entries are stored blue, green, red and a fourth byte, which is skipped.
    for (int Entry = 0; Entry < Header.PaletteEntries(); ++Entry) {
        const quint8 Blue = Reader.U8(), Green = Reader.U8(), Red = Reader.U8();
        Reader.U8();
        File.Palette.append(qRgb(Red, Green, Blue));
    }
    if (qsizetype(PixelsAt) + Header.RowBytes() * Header.Height > Bytes.size())
        throw std::runtime_error("pixel data cut short");
    const QImage Read = QImage::fromData(Bytes, "BMP");
    if (Read.isNull())
        throw std::runtime_error("Qt cannot read it");
    File.Picture = Read.convertToFormat(QImage::Format_RGB32);
    return File;
}
