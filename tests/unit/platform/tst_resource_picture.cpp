// The program's bitmaps and icon read from their bytes, without Qt's
// readers: every pixel as Qt's own readers give it, and nothing read past
// the end of a cut file.
#include "platform/graphics/ResourcePicture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtTest/QTest>

namespace {
QByteArray Committed(const char *Name) {
    QFile File(QStringLiteral(VEXO_SOURCE_DIR "/resources/") + QLatin1String(Name));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Qt's own BMP writer: 24 bits a pixel for RGB, 8 for up to 256 colours,
// 1 for two.
QByteArray WrittenByQt(const QImage &Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "BMP");
    return Bytes;
}

QImage Pattern(int Width, int Height) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, qRgb(X * 37 % 256, Y * 91 % 256, (X + Y) * 53 % 256));
    return Image;
}

QImage Indexed(int Width, int Height, int Colours) {
    QImage Image(Width, Height, QImage::Format_Indexed8);
    QList<QRgb> Table;
    for (int Index = 0; Index < Colours; ++Index)
        Table << qRgb(Index * 40 % 256, 255 - Index * 15, Index * 7);
    Image.setColorTable(Table);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, uint((X * 3 + Y) % Colours));
    return Image;
}

void Put(QByteArray &Bytes, qsizetype At, quint32 Value, int Size) {
    for (int Byte = 0; Byte < Size; ++Byte)
        Bytes[At + Byte] = char((Value >> (8 * Byte)) & 0xFF);
}

// A 4-bit bitmap as the faces are stored (Qt writes none): 16 colours, two
// pixels a byte, rows bottom first padded to 4 bytes.
QByteArray FourBitFile(int Width, int Height) {
    const qsizetype Stride = (Width * 4 + 31) / 32 * 4;
    const qsizetype Pixels = 14 + 40 + 16 * 4;
    QByteArray Bytes(Pixels + Stride * Height, '\0');
    Bytes[0] = 'B';
    Bytes[1] = 'M';
    Put(Bytes, 2, quint32(Bytes.size()), 4);
    Put(Bytes, 10, quint32(Pixels), 4);
    Put(Bytes, 14, 40, 4);
    Put(Bytes, 18, quint32(Width), 4);
    Put(Bytes, 22, quint32(Height), 4);
    Put(Bytes, 26, 1, 2);
    Put(Bytes, 28, 4, 2);
    for (int Index = 0; Index < 16; ++Index)
        Put(Bytes, 54 + 4 * Index,
            quint32(qRgb(Index * 16, 255 - Index * 16, Index * 5) & 0xFFFFFF), 4);
    for (int Row = 0; Row < Height; ++Row)
        for (int X = 0; X < Width; ++X) {
            const qsizetype At = Pixels + Stride * Row + X / 2;
            const int Index = (X + 2 * Row) % 16;
            Bytes[At] = char(quint8(Bytes[At]) | (X % 2 ? Index : Index << 4));
        }
    return Bytes;
}

QImage ReadByQt(const QByteArray &Bytes, const char *Format) {
    return QImage::fromData(Bytes, Format);
}
} // namespace

class TestResourcePicture : public QObject {
    Q_OBJECT

private slots:
    void BitmapDecodesAsQtReadsIt_data() {
        QTest::addColumn<QByteArray>("Bytes");
        for (const char *Name : {"DICE1.bmp", "DICE6.bmp", "im1d.bmp", "im2de.bmp", "im2ds.bmp",
                                 "imHelp.bmp", "imClose.bmp"})
            QTest::newRow(Name) << Committed(Name);
        // Widths whose rows need padding to 4 bytes, at every depth read.
        for (const int Width : {1, 2, 3, 5, 7})
            QTest::addRow("24 bits, %d wide", Width) << WrittenByQt(Pattern(Width, 3));
        for (const int Width : {1, 3, 5})
            QTest::addRow("8 bits, %d wide", Width) << WrittenByQt(Indexed(Width, 4, 200));
        for (const int Width : {1, 9, 33})
            QTest::addRow("1 bit, %d wide", Width) << WrittenByQt(Indexed(Width, 3, 2));
        for (const int Width : {1, 3, 64})
            QTest::addRow("4 bits, %d wide", Width) << FourBitFile(Width, 5);
    }

    void BitmapDecodesAsQtReadsIt() {
        QFETCH(QByteArray, Bytes);
        QVERIFY(!Bytes.isEmpty());
        const QImage Expected = ReadByQt(Bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!Expected.isNull());
        const QImage Decoded = DecodeBitmapFile(Bytes);
        QCOMPARE(Decoded.format(), QImage::Format_RGB32);
        QCOMPARE(Decoded, Expected);
    }

    void IconDecodesAsQtReadsIt() {
        const QByteArray Bytes = Committed("MAINICON.ico");
        const QImage Expected = ReadByQt(Bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!Expected.isNull());
        const QImage Decoded = DecodeIconFile(Bytes);
        QCOMPARE(Decoded.size(), QSize(32, 32));
        QCOMPARE(Decoded, Expected);
    }

    // The icon's mask, all clear in the program's: a set bit makes its pixel
    // transparent.
    void IconMaskMakesPixelsTransparent() {
        QByteArray Bytes = Committed("MAINICON.ico");
        const qsizetype Header = qFromLittleEndian<quint32>(Bytes.constData() + 18);
        // 40-byte header, 256 colours, 32 rows of 32 bytes, then the mask's
        // bottom row: its first byte is the bottom row's eight left pixels.
        const qsizetype MaskBottomRow = Header + 40 + 256 * 4 + 32 * 32;
        Bytes[MaskBottomRow] = char(0x80);
        const QImage Decoded = DecodeIconFile(Bytes);
        QCOMPARE(qAlpha(Decoded.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(Decoded.pixel(1, 31)), 255);
        QCOMPARE(qAlpha(Decoded.pixel(0, 30)), 255);
    }

    // Cut anywhere, a file gives a null image and is never read past its end.
    void CutFileGivesNullImage_data() {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<bool>("Icon");
        QTest::newRow("4-bit face") << Committed("DICE1.bmp") << false;
        QTest::newRow("24-bit picture") << Committed("im1d.bmp") << false;
        QTest::newRow("icon") << Committed("MAINICON.ico") << true;
    }

    void CutFileGivesNullImage() {
        QFETCH(QByteArray, Bytes);
        QFETCH(bool, Icon);
        for (qsizetype Length = 0; Length < Bytes.size(); ++Length) {
            // A copy of its own, so that the sanitizer sees a read past its end.
            const QByteArray Cut(Bytes.constData(), Length);
            const QImage Decoded = Icon ? DecodeIconFile(Cut) : DecodeBitmapFile(Cut);
            QVERIFY2(Decoded.isNull(), qPrintable(QString::number(Length)));
        }
    }

    // What the program does not store is left to Qt's readers.
    void OtherBitmapsAreLeftToQt_data() {
        QTest::addColumn<QByteArray>("Bytes");
        QByteArray TopDown = Committed("im1d.bmp");
        Put(TopDown, 22, quint32(-21), 4);
        QTest::newRow("rows stored top first") << TopDown;
        QByteArray RunLength = Committed("DICE1.bmp");
        Put(RunLength, 30, 2, 4);
        QTest::newRow("run-length compressed") << RunLength;
        QByteArray Sixteen = Committed("im1d.bmp");
        Put(Sixteen, 28, 16, 2);
        QTest::newRow("16 bits a pixel") << Sixteen;
        QTest::newRow("a PNG") << Committed("icons/vexo-des-32.png");
    }

    void OtherBitmapsAreLeftToQt() {
        QFETCH(QByteArray, Bytes);
        QVERIFY(DecodeBitmapFile(Bytes).isNull());
    }
};

QTEST_GUILESS_MAIN(TestResourcePicture)
#include "tst_resource_picture.moc"
