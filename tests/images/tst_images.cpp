// The pictures the program ships: the committed files are exactly what
// tools/vexo-draw draws, and each has the format and content the die control,
// the overlay window and the desktop integration rely on.
#include "BitmapFile.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QQueue>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kLightGrey = 0xFFC0C0C0;
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
// The overlay window keys this colour out: a pixel in it would be a hole.
constexpr QRgb kTransparentKey = 0xFF004080;

const QList<QRgb> kStandardPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

QString Resource(const QString &name) {
    return QStringLiteral(VEXO_SOURCE_DIR "/resources/") + name;
}

bool Load(const QString &name, Bitmap &out) {
    try {
        out = ReadBmp(ReadWholeFile(Resource(name)));
        return true;
    } catch (const std::exception &e) {
        qWarning("%s: %s", qPrintable(name), e.what());
        return false;
    }
}

bool LoadIcon(IconFile &out) {
    try {
        out = ReadIco(ReadWholeFile(Resource(QStringLiteral("MAINICON.ico"))));
        return true;
    } catch (const std::exception &e) {
        qWarning("MAINICON.ico: %s", e.what());
        return false;
    }
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The black blobs of a face picture, sorted by the face that surrounds them.
struct Pips {
    int top = 0, left = 0, right = 0;
    int stray = 0; // black blobs that are neither outline nor a clean pip
    int narrowest = 64, widest = 0;
};

Pips FindPips(const Bitmap &face) {
    const int w = face.width, h = face.height;
    QList<int> label(w * h, -1);
    Pips pips;
    int next = 0;
    const int outlineSeed = 16 * w; // (0, 16): the left corner
    for (int start = 0; start < w * h; ++start) {
        if (face.pixels[start] != kBlack || label[start] >= 0)
            continue;
        QQueue<int> queue;
        queue.enqueue(start);
        label[start] = next;
        QSet<QRgb> around;
        int minX = w, maxX = -1;
        double sumX = 0, sumY = 0;
        int size = 0;
        bool outline = false;
        while (!queue.isEmpty()) {
            const int p = queue.dequeue();
            const int x = p % w, y = p / w;
            outline |= p == outlineSeed;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            sumX += x + 0.5;
            sumY += y + 0.5;
            ++size;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const int n = ny * w + nx;
                    if (face.pixels[n] != kBlack)
                        around.insert(face.pixels[n]);
                    else if (label[n] < 0) {
                        label[n] = next;
                        queue.enqueue(n);
                    }
                }
            }
        }
        ++next;
        if (outline)
            continue;
        const double cx = sumX / size, cy = sumY / size;
        // The top face lies above the two inner edges that meet at (32, 31).
        const bool aboveInnerEdges = cy < 31 - std::abs(cx - 32) * 15.0 / 32.0;
        if (around == QSet<QRgb>{kLightGrey})
            ++pips.left;
        else if (around == QSet<QRgb>{kWhite} && aboveInnerEdges)
            ++pips.top;
        else if (around == QSet<QRgb>{kWhite} && cx > 32)
            ++pips.right;
        else
            ++pips.stray;
        pips.narrowest = std::min(pips.narrowest, maxX - minX + 1);
        pips.widest = std::max(pips.widest, maxX - minX + 1);
    }
    return pips;
}

QList<QPair<int, int>> Runs(const QList<bool> &marks) {
    QList<QPair<int, int>> runs;
    for (int i = 0; i < marks.size(); ++i) {
        if (!marks[i])
            continue;
        if (!runs.isEmpty() && runs.last().second == i - 1)
            runs.last().second = i;
        else
            runs.append({i, i});
    }
    return runs;
}

QImage Expand(const Bitmap &b) {
    QImage image(b.width, b.height, QImage::Format_RGB32);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            image.setPixel(x, y, b.At(x, y));
    return image;
}

using Runs_t = QList<QPair<int, int>>;

} // namespace

class TestImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_drawn;

private slots:
    void initTestCase();
    void committedFilesAreTheGeneratorsOutput_data();
    void committedFilesAreTheGeneratorsOutput();
    void faceImage_data();
    void faceImage();
    void toolbarPicture_data();
    void toolbarPicture();
    void toolbarColour_data();
    void toolbarColour();
    void toolbarDiePlacement_data();
    void toolbarDiePlacement();
    void separateDiceTilesAreTwoOneDieTiles();
    void buttonGlyphRows_data();
    void buttonGlyphRows();
    void iconFile();
    void desktopIcon_data();
    void desktopIcon();
};

void TestImages::initTestCase() {
    QVERIFY(m_drawn.isValid());
    QProcess draw;
    draw.start(QStringLiteral(VEXO_DRAW), {m_drawn.path()});
    QVERIFY(draw.waitForFinished(60000));
    QCOMPARE(draw.exitStatus(), QProcess::NormalExit);
    QCOMPARE(draw.exitCode(), 0);
}

void TestImages::committedFilesAreTheGeneratorsOutput_data() {
    QTest::addColumn<QString>("file");
    const QStringList files{
        "DICE1.bmp",
        "DICE2.bmp",
        "DICE3.bmp",
        "DICE4.bmp",
        "DICE5.bmp",
        "DICE6.bmp",
        "im1d.bmp",
        "im2ds.bmp",
        "im2de.bmp",
        "imHelp.bmp",
        "imClose.bmp",
        "MAINICON.ico",
        "icons/vexo-des-32.png",
        "icons/vexo-des-48.png",
        "icons/vexo-des-64.png",
        "icons/vexo-des-128.png",
        "icons/vexo-des-256.png",
    };
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void TestImages::committedFilesAreTheGeneratorsOutput() {
    QFETCH(QString, file);
    if (file.endsWith(".png")) {
        // PNG bytes depend on the zlib at hand: the pixels are what is drawn.
        const QImage drawn(m_drawn.filePath(file)), committed(Resource(file));
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
                 committed.convertToFormat(QImage::Format_RGB32));
        return;
    }
    QFile drawn(m_drawn.filePath(file));
    QFile committed(Resource(file));
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    // A mismatch means the drawing code changed without `regenerate-images`.
    QVERIFY(drawn.readAll() == committed.readAll());
}

void TestImages::faceImage_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("DICE1") << 1 << 1 << 3 << 5;
    QTest::newRow("DICE2") << 2 << 2 << 1 << 4;
    QTest::newRow("DICE3") << 3 << 3 << 2 << 6;
    QTest::newRow("DICE4") << 4 << 4 << 6 << 2;
    QTest::newRow("DICE5") << 5 << 5 << 4 << 1;
    QTest::newRow("DICE6") << 6 << 6 << 5 << 3;
}

void TestImages::faceImage() {
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, right);
    Bitmap face;
    QVERIFY(Load(QStringLiteral("DICE%1.bmp").arg(value), face));
    QCOMPARE(face.header.width, 64);
    QCOMPARE(face.header.height, 64);
    QCOMPARE(face.header.bitCount, 4);
    QCOMPARE(face.header.compression, 0u);
    QCOMPARE(face.palette, kStandardPalette);

    const QSet<QRgb> used(face.pixels.begin(), face.pixels.end());
    QCOMPARE(used, (QSet<QRgb>{kBlack, kLightGrey, kMagenta, kWhite}));
    QVERIFY(!used.contains(kTransparentKey));

    // The die control keys out the bottom-left pixel's colour.
    QCOMPARE(face.At(0, 63), kMagenta);
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(face.At(i, 0), kMagenta);
        QCOMPARE(face.At(i, 63), kMagenta);
    }
    for (auto [x, y] : {std::pair{63, 0}, {0, 0}, {63, 63}, {0, 15}, {63, 15}, {0, 48}, {63, 48}})
        QCOMPARE(face.At(x, y), kMagenta);
    const auto magenta = std::count(face.pixels.begin(), face.pixels.end(), kMagenta);
    QVERIFY2(std::abs(magenta - 1030) <= 40, qPrintable(QString::number(magenta)));

    // The outline: outer edges, the top and bottom corners, the near corner
    // and the vertical edge below it.
    for (int y = 16; y <= 47; ++y)
        for (int x : {0, 1, 62, 63})
            QCOMPARE(face.At(x, y), kBlack);
    for (int x : {31, 32}) {
        QCOMPARE(face.At(x, 1), kBlack);
        QCOMPARE(face.At(x, 62), kBlack);
        for (int y = 30; y <= 62; ++y)
            QCOMPARE(face.At(x, y), kBlack);
    }
    // Just inside the outline: the left face grey, the top and right white.
    QCOMPARE(face.At(2, 32), kLightGrey);
    QCOMPARE(face.At(61, 32), kWhite);
    QCOMPARE(face.At(8, 16), kWhite);

    const Pips pips = FindPips(face);
    QCOMPARE(pips.stray, 0);
    QCOMPARE(pips.top, top);
    QCOMPARE(pips.left, left);
    QCOMPARE(pips.right, right);
    QVERIFY2(pips.narrowest >= 5 && pips.widest <= 9,
             qPrintable(QStringLiteral("pip widths %1..%2").arg(pips.narrowest).arg(pips.widest)));
}

void TestImages::toolbarPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::newRow("im1d") << "im1d" << 21;
    QTest::newRow("im2ds") << "im2ds" << 42;
    QTest::newRow("im2de") << "im2de" << 42;
    QTest::newRow("imHelp") << "imHelp" << 21;
    QTest::newRow("imClose") << "imClose" << 21;
}

void TestImages::toolbarPicture() {
    QFETCH(QString, name);
    QFETCH(int, width);
    Bitmap picture;
    QVERIFY(Load(name + ".bmp", picture));
    QCOMPARE(picture.header.bitCount, 24);
    QCOMPARE(picture.header.compression, 0u);
    QCOMPARE(picture.width, width);
    QCOMPARE(picture.height, 21);
    QVERIFY(!picture.pixels.contains(kTransparentKey));

    // Another reader sees the same picture.
    const QImage read(Resource(name + ".bmp"));
    QCOMPARE(read.size(), QSize(width, 21));
    QVERIFY(!read.hasAlphaChannel());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), Expand(picture));
}

void TestImages::toolbarColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");
    const QRgb rim = 0xFFBDCCF0, corner = 0xFF7999DE, tileFrom = 0xFF87A1EA, tileTo = 0xFF3F66CF;
    QTest::newRow("im1d rim top") << "im1d" << 10 << 0 << rim << 8;
    QTest::newRow("im1d rim left") << "im1d" << 0 << 10 << rim << 8;
    QTest::newRow("im1d corner") << "im1d" << 0 << 0 << corner << 8;
    QTest::newRow("im1d far corner") << "im1d" << 20 << 20 << corner << 8;
    QTest::newRow("im1d shade start") << "im1d" << 2 << 2 << tileFrom << 16;
    QTest::newRow("im1d shade end") << "im1d" << 18 << 18 << tileTo << 16;
    QTest::newRow("im2de rim") << "im2de" << 21 << 20 << rim << 8;
    QTest::newRow("im2de corner") << "im2de" << 41 << 0 << corner << 8;
    QTest::newRow("im2de shade end") << "im2de" << 39 << 18 << tileTo << 16;
    QTest::newRow("im2de between dice") << "im2de" << 20 << 10 << tileFrom << 48;
    QTest::newRow("imHelp border") << "imHelp" << 10 << 0 << kWhite << 0;
    QTest::newRow("imHelp border right") << "imHelp" << 20 << 10 << kWhite << 0;
    QTest::newRow("imHelp border bottom") << "imHelp" << 10 << 20 << kWhite << 0;
    QTest::newRow("imHelp border left") << "imHelp" << 0 << 10 << kWhite << 0;
    QTest::newRow("imHelp pale corner") << "imHelp" << 19 << 19 << QRgb(0xFFDCE5FD) << 12;
    QTest::newRow("imHelp shade start") << "imHelp" << 2 << 2 << QRgb(0xFF97B4F9) << 16;
    QTest::newRow("imHelp shade end") << "imHelp" << 18 << 18 << QRgb(0xFF003AB9) << 16;
    for (auto [x, y] : {std::pair{9, 15}, {10, 15}, {9, 16}, {10, 16}})
        QTest::addRow("imHelp dot %d,%d", x, y) << "imHelp" << x << y << kWhite << 0;
    QTest::newRow("imHelp below dot") << "imHelp" << 9 << 17 << QRgb(0xFF1F56D0) << 48;
    QTest::newRow("imClose border") << "imClose" << 0 << 0 << kWhite << 0;
    QTest::newRow("imClose border bottom") << "imClose" << 20 << 20 << kWhite << 0;
    QTest::newRow("imClose shade start") << "imClose" << 2 << 2 << QRgb(0xFFF1AC9A) << 16;
    QTest::newRow("imClose shade middle") << "imClose" << 2 << 18 << QRgb(0xFFE46344) << 16;
    QTest::newRow("imClose shade end") << "imClose" << 18 << 18 << QRgb(0xFFAA2300) << 16;
    QTest::newRow("imClose crossing") << "imClose" << 10 << 10 << kWhite << 0;
}

void TestImages::toolbarColour() {
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);
    Bitmap picture;
    QVERIFY(Load(name + ".bmp", picture));
    const QRgb found = picture.At(x, y);
    QVERIFY2(Near(found, colour, tolerance),
             qPrintable(QStringLiteral("#%1").arg(found & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
}

void TestImages::toolbarDiePlacement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Runs_t>("columns");
    QTest::newRow("im1d") << "im1d" << Runs_t{{3, 17}};
    QTest::newRow("im2ds") << "im2ds" << Runs_t{{3, 17}, {24, 38}};
    QTest::newRow("im2de") << "im2de" << Runs_t{{5, 19}, {22, 36}};
}

void TestImages::toolbarDiePlacement() {
    QFETCH(QString, name);
    QFETCH(Runs_t, columns);
    Bitmap picture;
    QVERIFY(Load(name + ".bmp", picture));
    // The tiles are blue throughout; the die is white, grey and black.
    QList<bool> dieColumns(picture.width, false), dieRows(picture.height, false);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const QRgb c = picture.At(x, y);
            if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                dieColumns[x] = dieRows[y] = true;
        }
    }
    QCOMPARE(Runs(dieColumns), columns);
    QCOMPARE(Runs(dieRows), (Runs_t{{3, 17}}));
    // One pip on top, three on the left face, five on the right: nine per die.
    const auto blackPixels = std::count(picture.pixels.begin(), picture.pixels.end(), kBlack);
    QCOMPARE(blackPixels, columns.size() * (3 + 3 + 5));
}

void TestImages::separateDiceTilesAreTwoOneDieTiles() {
    Bitmap one, two;
    QVERIFY(Load("im1d.bmp", one));
    QVERIFY(Load("im2ds.bmp", two));
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            QCOMPARE(two.At(x, y), one.At(x, y));
            QCOMPARE(two.At(x + 21, y), one.At(x, y));
        }
    }
}

void TestImages::buttonGlyphRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Runs_t>("rows");
    QTest::newRow("question mark: hook, gap, dot") << "imHelp" << Runs_t{{4, 13}, {15, 16}};
    QTest::newRow("cross") << "imClose" << Runs_t{{5, 15}};
}

void TestImages::buttonGlyphRows() {
    QFETCH(QString, name);
    QFETCH(Runs_t, rows);
    Bitmap picture;
    QVERIFY(Load(name + ".bmp", picture));
    // White inside the border is the glyph.
    QList<bool> glyph(picture.height, false);
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 20; ++x)
            glyph[y] = glyph[y] || picture.At(x, y) == kWhite;
    QCOMPARE(Runs(glyph), rows);
}

void TestImages::iconFile() {
    IconFile ico;
    QVERIFY(LoadIcon(ico));
    QCOMPARE(ico.reserved, 0);
    QCOMPARE(ico.type, 1);
    QCOMPARE(ico.count, 1);
    QCOMPARE(ico.entry.width, 32);
    QCOMPARE(ico.entry.height, 32);
    QCOMPARE(ico.entry.colourCount, 8);
    QCOMPARE(ico.entry.planes, 1);
    QCOMPARE(ico.entry.bitCount, 8);
    QCOMPARE(ico.entry.bytes, 2216u);
    QCOMPARE(QFileInfo(Resource("MAINICON.ico")).size(), qint64(ico.entry.offset + 2216));
    QCOMPARE(ico.image.header.width, 32);
    QCOMPARE(ico.image.header.height, 64);
    QCOMPARE(ico.image.header.bitCount, 8);
    QCOMPARE(ico.image.header.compression, 0u);
    QCOMPARE(ico.image.palette.size(), 256);
    QCOMPARE(ico.mask, QByteArray(32 * 4, '\0'));

    const QSet<QRgb> used(ico.image.pixels.begin(), ico.image.pixels.end());
    const QSet<QRgb> expected{0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080, 0xFF000000,
                              0xFFFFFBF0, 0xFFC0DCC0, 0xFF404040, 0xFF606080,
                              0xFFA0A0A4, 0xFF606040, 0xFF202040};
    QCOMPARE(used, expected);
    const auto white = std::count(ico.image.pixels.begin(), ico.image.pixels.end(), kWhite);
    QVERIFY2(white >= 420 && white <= 620, qPrintable(QString::number(white)));
    // White all round the die.
    for (int i = 0; i < 32; ++i)
        QCOMPARE(ico.image.At(i, 0), kWhite);

    const QImage png(Resource("icons/vexo-des-32.png"));
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), Expand(ico.image));
}

void TestImages::desktopIcon_data() {
    QTest::addColumn<int>("size");
    for (int size : {32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestImages::desktopIcon() {
    QFETCH(int, size);
    const QString file = Resource(QStringLiteral("icons/vexo-des-%1.png").arg(size));
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(icon.size(), QSize(size, size));

    // Each size shows the same die as the 32-pixel icon.
    IconFile ico;
    QVERIFY(LoadIcon(ico));
    const QImage small = icon.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage reference = Expand(ico.image);
    double difference = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = small.pixel(x, y), b = reference.pixel(x, y);
            difference += std::abs(qGray(a) - qGray(b));
        }
    }
    difference /= 32 * 32;
    QVERIFY2(difference < 20, qPrintable(QString::number(difference)));
}

QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
