// vexo-draw OUTDIR: draws every picture the program ships and writes the files
// into OUTDIR (and OUTDIR/icons). The BMP and ICO bytes depend on nothing but
// the drawing; PNG bytes depend on the zlib at hand too, so a PNG that already
// holds the same pixels is left as it is unless Qt's writer makes it smaller
// (files only ever shrink, so two machines never rewrite each other's).
#include "BmpWriter.h"
#include "IcoWriter.h"

#include "drawing/Drawing.h"
#include "drawing/IconDrawing.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <exception>
#include <iostream>
#include <stdexcept>

namespace {

void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
        throw std::runtime_error("cannot write " + Path.toStdString());
}

void WritePng(const QString &Path, const QImage &Picture) {
    const QImage Drawn = Picture.convertToFormat(QImage::Format_RGB32);
    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    if (!Buffer.open(QIODevice::WriteOnly) || !Drawn.save(&Buffer, "PNG"))
        throw std::runtime_error("cannot encode " + Path.toStdString());
    QFile ExistingFile(Path);
    if (ExistingFile.open(QIODevice::ReadOnly)) {
        const QByteArray ExistingBytes = ExistingFile.readAll();
        const QImage Existing = QImage::fromData(ExistingBytes, "PNG");
        if (!Existing.isNull() && Existing.convertToFormat(QImage::Format_RGB32) == Drawn &&
            ExistingBytes.size() <= Encoded.size())
            return;
    }
    WriteFile(Path, Encoded);
}

void WriteFaces(const QDir &Folder) {
    for (int Value = 1; Value <= 6; ++Value)
        WriteFile(Folder.filePath(QStringLiteral("DICE%1.bmp").arg(Value)),
                  EncodeBmp4(DrawFace(Value, 1), StandardPalette));
}

void WriteToolbar(const QDir &Folder) {
    for (const char *Name : {"im1d", "im2ds", "im2de", "imHelp", "imClose"})
        WriteFile(Folder.filePath(QLatin1String(Name) + QLatin1String(".bmp")),
                  EncodeBmp24(DrawToolbarPicture(QLatin1String(Name), 1)));
}

void WriteIcons(const QDir &Folder) {
    const QImage Icon = DrawIcon32();
    WriteFile(Folder.filePath(QStringLiteral("MAINICON.ico")), EncodeIco8(Icon));
    WritePng(Folder.filePath(QStringLiteral("icons/vexo-des-32.png")), Icon);
    for (int Size : {48, 64, 128, 256})
        WritePng(Folder.filePath(QStringLiteral("icons/vexo-des-%1.png").arg(Size)),
                 DrawIcon(Size));
}

} // namespace

int main(int ArgumentCount, char **Arguments) {
    if (ArgumentCount != 2) {
        std::cerr << "usage: vexo-draw OUTDIR\n";
        return 2;
    }
    try {
        const QDir Folder(QString::fromLocal8Bit(Arguments[1]));
        if (!Folder.mkpath(QStringLiteral("icons")))
            throw std::runtime_error("cannot make " + Folder.filePath("icons").toStdString());
        WriteFaces(Folder);
        WriteToolbar(Folder);
        WriteIcons(Folder);
    } catch (const std::exception &Error) {
        std::cerr << "vexo-draw: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
