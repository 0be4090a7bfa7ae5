// Bitmap resources read the way a rolling die reads its faces: the pixels must
// be exactly what Qt's own reader makes of the same files.
#include "platform/graphics/Bitmap.h"

#include <QtTest/QTest>

class TestBitmap : public QObject {
    Q_OBJECT

private slots:
    void ResourceReadsAsQtReadsIt_data() {
        QTest::addColumn<QString>("Name");
        for (const char *Name : {"DICE1", "DICE2", "DICE3", "DICE4", "DICE5", "DICE6", "im1d",
                                 "im2de", "im2ds", "imHelp", "imClose"})
            QTest::newRow(Name) << QString::fromLatin1(Name);
    }
    void ResourceReadsAsQtReadsIt() {
        QFETCH(QString, Name);
        TBitmap Bitmap;
        Bitmap.LoadFromResourceName(Name);
        const QImage Expected = QImage(QStringLiteral(":/bitmaps/") + Name, "BMP")
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!Expected.isNull());
        QCOMPARE(Bitmap.Image().format(), QImage::Format_RGB32);
        QCOMPARE(Bitmap.Image(), Expected);
    }

    // A load reuses the bitmap's pixel buffer: a copy taken of the previous
    // picture must keep it, and a second load of a name must find it again.
    void LoadingAgainLeavesCopiesAlone() {
        TBitmap Bitmap;
        Bitmap.LoadFromResourceName(QStringLiteral("DICE1"));
        const QImage First = Bitmap.Image();
        const QImage FirstPixels = First.copy();
        Bitmap.LoadFromResourceName(QStringLiteral("DICE6"));
        QCOMPARE(First, FirstPixels);
        QVERIFY(Bitmap.Image() != First);
        Bitmap.LoadFromResourceName(QStringLiteral("DICE1"));
        QCOMPARE(Bitmap.Image(), FirstPixels);
    }

    void UnknownNameLeavesTheBitmapEmpty() {
        TBitmap Bitmap;
        Bitmap.LoadFromResourceName(QStringLiteral("DICE1"));
        QVERIFY(!Bitmap.Empty());
        Bitmap.LoadFromResourceName(QStringLiteral("DICE7"));
        QVERIFY(Bitmap.Empty());
        QCOMPARE(Bitmap.Width(), 0);
        QCOMPARE(Bitmap.Height(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBitmap)

#include "tst_bitmap.moc"
