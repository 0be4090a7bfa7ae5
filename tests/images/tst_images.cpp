// The pictures the program ships and draws: the committed files are exactly
// what tools/vexo-draw writes and what the drawing library draws at scale 1,
// each has the format and content the die control, the overlay window and the
// desktop integration rely on, and the larger scales show the same pictures
// drawn sharp at their own size.
#include "BitmapFile.h"
#include "FaceColours.h"
#include "FacePips.h"
#include "IconFile.h"
#include "Pixels.h"

#include "drawing/Drawing.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using Pixels::Patches;
using Pixels::Runs;
using Pixels::TPatch;

using namespace FaceColours;
// The overlay window keys this colour out: a pixel in it would be a hole.
constexpr QRgb TransparentKey = 0xFF004080;
// The small die of the toolbar tiles: edges, shaded left face, white, pips.
const QSet<QRgb> SmallDieColours{0xFF808080, 0xFFD4D4D4, White, Black};
// This must stay one of the colours in SmallDieColours. ToolbarDiePlacement looks for it among the
// colours around a pip to tell the pips on the shaded left face from those on the white faces.
constexpr QRgb SmallDieShade = 0xFFD4D4D4;

// All sixteen entries a 4-bit pixel can select. FaceFile compares the stored palette with this as
// a list, so the order counts as well as the colours, and every entry carries the opaque alpha
// that the palette read from the file must have too.
const QList<QRgb> StandardPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Names without the extension: they serve as file names once ".bmp" is added and go unchanged to
// DrawToolbarPicture. ToolbarPictureAtLargerScale_data also takes each name that starts with "im2"
// for a double-width tile.
const QStringList ToolbarNames{"im1d", "im2ds", "im2de", "imHelp", "imClose"};

using TRuns = QList<QPair<int, int>>;

// VEXO_SOURCE_DIR is joined at compile time, so the tests read the committed files in the source
// tree. Name may hold a subdirectory, as in "icons/vexo-des-32.png".
QString Resource(const QString &Name) {
    return QStringLiteral(VEXO_SOURCE_DIR "/resources/") + Name;
}

// Turns the reader's exception into a logged message and false, so a caller can wrap it in QVERIFY
// and only its own row fails. When Read throws, the assignment never happens and Out keeps its old
// value.
bool LoadBitmap(const QString &Name, TBitmapFile &Out) {
    try {
        Out = TBitmapFile::Read(Resource(Name));
        return true;
    } catch (const std::exception &Error) {
        qWarning("%s: %s", qPrintable(Name), Error.what());
        return false;
    }
}

// The counterpart of LoadBitmap for the one icon file, with the same contract: false after a
// warning, and Out unchanged.
bool LoadIcon(TIconFile &Out) {
    try {
        Out = TIconFile::Read(Resource(QStringLiteral("MAINICON.ico")));
        return true;
    } catch (const std::exception &Error) {
        qWarning("MAINICON.ico: %s", Error.what());
        return false;
    }
}

// The toolbar picture as the program shows it at that scale: the committed
// file at scale 1, the drawing library's picture above.
bool LoadToolbarPicture(const QString &Name, int Scale, QImage &Out) {
    // No file is read here, so this branch always reports success.
    // ScaleOneDrawsTheCommittedPicture ties the two sources together by showing that the library's
    // picture at scale 1 equals the file.
    if (Scale > 1) {
        Out = DrawToolbarPicture(Name, Scale);
        return true;
    }
    TBitmapFile File;
    if (!LoadBitmap(Name + ".bmp", File))
        return false;
    Out = File.Picture;
    return true;
}

// Each channel is judged by itself and alpha is ignored. With a tolerance of 8, a wanted red of
// 0xBD accepts 0xB5 to 0xC5; a tolerance of 0 demands the exact colour.
bool Near(QRgb A, QRgb B, int Tolerance) {
    return std::abs(qRed(A) - qRed(B)) <= Tolerance &&
           std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
}

// QImage::pixel gives RGB32 pixels an alpha of 0xFF, so the set can be compared directly with
// constants written as 0xFF......; a constant without that alpha would never match.
QSet<QRgb> ColoursOf(const QImage &Picture) {
    QSet<QRgb> Colours;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Colours.insert(Picture.pixel(X, Y));
    return Colours;
}

// Adds each comparison as 0 or 1. Only the exact colour counts, so a blended shade next to it does
// not. The result has the type of QList::size(), which ToolbarDiePlacement compares it with.
qsizetype CountOf(const QImage &Picture, QRgb Colour) {
    qsizetype Count = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Count += Picture.pixel(X, Y) == Colour;
    return Count;
}

// The predicate handed to Patches. It matches exactly, so a nearly black pixel would not belong to
// a patch.
bool IsBlack(QRgb C) {
    return C == Black;
}

// The black patches of a face picture drawn at Scale (64 * Scale pixels),
// sorted by the face that surrounds them.
struct TPips {
    // Pips counted on the top, left and right faces of the drawn die.
    int Top = 0, Left = 0, Right = 0;
    int Stray = 0; // black patches that are neither outline nor a clean pip
    // Starting values that the first patch replaces. If no pip is found they stay as they are and
    // satisfy the callers' width limits, so the width check means something only together with the
    // pip counts.
    int Narrowest = 1 << 20, Widest = 0;
};

// Takes every black patch, drops the outline, and assigns the rest to a face by the colour around
// it and, for the two white faces, by the position of its centre.
TPips FindPips(const QImage &Face, int Scale) {
    TPips Pips;
    // The outer left edge begins in row 16 of 64, so this pixel lies on the outline, for instance
    // (0, 32) at scale 2. The patch that contains it is the outline with everything joined to it,
    // including the inner edges.
    const QPoint LeftCorner(0, 16 * Scale);
    for (const TPatch &Patch : Patches(Face, IsBlack)) {
        if (Patch.Points.contains(LeftCorner))
            continue; // the outline
        // Centres are brought back to the 64-pixel layout so that one set of limits serves every
        // scale. A centre at (64, 32) in a picture of scale 2 becomes (32, 16); the limit there is
        // row 31, so it lies on the top face. At column 48 the limit is 31 - 7.5 = 23.5.
        const double X = Patch.Centre.x() / Scale, Y = Patch.Centre.y() / Scale;
        // The top face lies above the two inner edges that meet at (32, 31).
        const bool AboveInnerEdges = Y < 31 - std::abs(X - 32) * 15.0 / 32.0;
        // The surrounding colours must be exactly one colour. A pip that touches a second colour,
        // or a white-ringed patch below the inner edges and left of the middle, falls through to
        // Stray.
        if (Patch.Around == QSet<QRgb>{LightGrey})
            ++Pips.Left;
        else if (Patch.Around == QSet<QRgb>{White} && AboveInnerEdges)
            ++Pips.Top;
        else if (Patch.Around == QSet<QRgb>{White} && X > 32)
            ++Pips.Right;
        else
            ++Pips.Stray;
        // Widths stay in pixels of the picture as drawn, not of the 64-pixel layout, so callers
        // multiply their limits by Scale. Stray patches are measured too.
        Pips.Narrowest = std::min(Pips.Narrowest, Patch.Bounds.width());
        Pips.Widest = std::max(Pips.Widest, Patch.Bounds.width());
    }
    return Pips;
}

} // namespace

// Checks the shipped pictures from several sides: against fresh generator output, against the
// drawing library, and against fixed geometry and colours. Each test with a matching _data slot
// runs once for each row of that table. The only shared state is the Drawn directory, which
// initTestCase fills before any test runs and CommittedFilesAreTheGeneratorsOutput reads; the
// other tests load or draw what they need and do not depend on each other.
class TestImages : public QObject {
    Q_OBJECT

    QTemporaryDir Drawn;

private slots:
    void initTestCase();
    void CommittedFilesAreTheGeneratorsOutput_data();
    void CommittedFilesAreTheGeneratorsOutput();
    void ScaleOneDrawsTheCommittedPicture_data();
    void ScaleOneDrawsTheCommittedPicture();
    void FaceFile_data();
    void FaceFile();
    void FaceAtLargerScale_data();
    void FaceAtLargerScale();
    void ToolbarFile_data();
    void ToolbarFile();
    void ToolbarPictureAtLargerScale_data();
    void ToolbarPictureAtLargerScale();
    void ToolbarColour_data();
    void ToolbarColour();
    void ToolbarDiePlacement_data();
    void ToolbarDiePlacement();
    void SeparateDiceTilesAreTwoOneDieTiles_data();
    void SeparateDiceTilesAreTwoOneDieTiles();
    void ButtonGlyph_data();
    void ButtonGlyph();
    void CrossEdgesAreStraight_data();
    void CrossEdgesAreStraight();
    void IconFile();
    void DesktopIcon_data();
    void DesktopIcon();
};

// Runs the generator once for the whole class. If a check here fails, Qt Test runs none of the
// test functions, so no comparison is made with a partly filled directory.
void TestImages::initTestCase() {
    QVERIFY(Drawn.isValid());
    QProcess Draw;
    Draw.start(QStringLiteral(VEXO_DRAW), {Drawn.path()});
    // False after sixty seconds or when the program could not be started. The exit status is
    // checked before the exit code because the code has a meaning only after a normal exit.
    QVERIFY(Draw.waitForFinished(60000));
    QCOMPARE(Draw.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Draw.exitCode(), 0);
}

// Each name is a path relative both to the generator's output directory and to resources, so the
// generator has to write the same layout, with the PNG files under icons. A newly shipped picture
// needs a row here to be covered.
void TestImages::CommittedFilesAreTheGeneratorsOutput_data() {
    QTest::addColumn<QString>("File");
    const QStringList Files{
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
    for (const QString &File : Files)
        QTest::newRow(qPrintable(File)) << File;
}

// Compares the bitmaps and the icon byte for byte, headers included, but the PNG files by their
// decoded pixels only.
void TestImages::CommittedFilesAreTheGeneratorsOutput() {
    QFETCH(QString, File);
    // A mismatch means the drawing code changed without `regenerate-images`.
    if (File.endsWith(".png")) {
        // PNG bytes depend on the zlib at hand: the pixels are what is drawn.
        const QImage Written(Drawn.filePath(File)), Committed(Resource(File));
        // A file that cannot be read gives a null image, and two null images compare equal;
        // without this check a PNG missing on both sides would pass.
        QVERIFY(!Written.isNull());
        // Both sides are brought to one format, since images of different formats are unequal even
        // when they look the same.
        QCOMPARE(Written.convertToFormat(QImage::Format_RGB32),
                 Committed.convertToFormat(QImage::Format_RGB32));
        return;
    }
    QFile Written(Drawn.filePath(File));
    QFile Committed(Resource(File));
    QVERIFY(Written.open(QIODevice::ReadOnly));
    QVERIFY(Committed.open(QIODevice::ReadOnly));
    QVERIFY(Written.readAll() == Committed.readAll());
}

void TestImages::ScaleOneDrawsTheCommittedPicture_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Value"); // a face's value, 0 for a toolbar picture
    for (int Value = 1; Value <= 6; ++Value)
        QTest::addRow("DICE%d", Value) << QStringLiteral("DICE%1").arg(Value) << Value;
    for (const QString &Name : ToolbarNames)
        QTest::newRow(qPrintable(Name)) << Name << 0;
}

// Connects the drawing library directly to the files, without the generator program in between.
void TestImages::ScaleOneDrawsTheCommittedPicture() {
    QFETCH(QString, Name);
    QFETCH(int, Value);
    TBitmapFile File;
    QVERIFY(LoadBitmap(Name + ".bmp", File));
    // Value doubles as the selector: 1 to 6 draws that face, and 0 draws the toolbar picture by
    // its name.
    const QImage Picture = Value ? DrawFace(Value, 1) : DrawToolbarPicture(Name, 1);
    // Image equality includes the format, so a wrong format is reported here as such and not as a
    // difference in pixels below.
    QCOMPARE(Picture.format(), QImage::Format_RGB32);
    QCOMPARE(Picture, File.Picture);
}

void TestImages::FaceFile_data() {
    QTest::addColumn<int>("Value");
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Right");
    for (int Value = 1; Value <= 6; ++Value) {
        // The table starts at index 0 for face 1, hence Value - 1. Its three numbers are the pips
        // expected on the top, left and right faces.
        const auto [Top, Left, Right] = PipsOfEachFace[std::size_t(Value - 1)];
        QTest::addRow("DICE%d", Value) << Value << Top << Left << Right;
    }
}

// Works from the outside in: the stored header and palette first, then the set of colours, the
// key-coloured surround, the outline, and last the pips. A failed check ends the row, so the first
// message names the most basic difference.
void TestImages::FaceFile() {
    QFETCH(int, Value);
    QFETCH(int, Top);
    QFETCH(int, Left);
    QFETCH(int, Right);
    TBitmapFile File;
    QVERIFY(LoadBitmap(QStringLiteral("DICE%1.bmp").arg(Value), File));
    QCOMPARE(File.Header.Width, 64);
    QCOMPARE(File.Header.Height, 64);
    QCOMPARE(File.Header.BitCount, 4);
    QCOMPARE(File.Header.Compression, 0u);
    QCOMPARE(File.Palette, StandardPalette);

    const QImage &Face = File.Picture;
    QCOMPARE(Face.size(), QSize(64, 64));
    const QSet<QRgb> Used = ColoursOf(Face);
    QCOMPARE(Used, (QSet<QRgb>{Black, LightGrey, Magenta, White}));
    QVERIFY(!Used.contains(TransparentKey));

    // The die control keys out the bottom-left pixel's colour.
    QCOMPARE(Face.pixel(0, 63), Magenta);
    for (int I = 0; I < 64; ++I) {
        QCOMPARE(Face.pixel(I, 0), Magenta);
        QCOMPARE(Face.pixel(I, 63), Magenta);
    }
    // The last four points lie directly above row 16 and below row 47 at both sides, so they fix
    // where the vertical outer edges start and end.
    for (auto [X, Y] : {std::pair{63, 0}, {0, 0}, {63, 63}, {0, 15}, {63, 15}, {0, 48}, {63, 48}})
        QCOMPARE(Face.pixel(X, Y), Magenta);
    // Accepts 990 to 1070 pixels. This bounds the total area outside the die without prescribing
    // each step of the slanted edges.
    const auto MagentaPixels = CountOf(Face, Magenta);
    QVERIFY2(std::abs(MagentaPixels - 1030) <= 40, qPrintable(QString::number(MagentaPixels)));

    // The outline: outer edges, the top and bottom corners, the near corner
    // and the vertical edge below it.
    for (int Y = 16; Y <= 47; ++Y)
        for (int X : {0, 1, 62, 63})
            QCOMPARE(Face.pixel(X, Y), Black);
    // A width of 64 has no single middle column, so the middle line is the pair 31 and 32.
    for (int X : {31, 32}) {
        QCOMPARE(Face.pixel(X, 1), Black);
        QCOMPARE(Face.pixel(X, 62), Black);
        for (int Y = 30; Y <= 62; ++Y)
            QCOMPARE(Face.pixel(X, Y), Black);
    }
    // Just inside the outline: the left face grey, the top and right white.
    QCOMPARE(Face.pixel(2, 32), LightGrey);
    QCOMPARE(Face.pixel(61, 32), White);
    QCOMPARE(Face.pixel(8, 16), White);

    // Stray is compared first: a pip that touches an edge or lies across two faces shows up there,
    // while the counts alone would only say that one is missing.
    const TPips Pips = FindPips(Face, 1);
    QCOMPARE(Pips.Stray, 0);
    QCOMPARE(Pips.Top, Top);
    QCOMPARE(Pips.Left, Left);
    QCOMPARE(Pips.Right, Right);
    QVERIFY2(Pips.Narrowest >= 5 && Pips.Widest <= 9,
             qPrintable(QStringLiteral("pip widths %1..%2").arg(Pips.Narrowest).arg(Pips.Widest)));
}

// Eighteen rows, six faces at three scales. The expected pips are those of the 64-pixel files,
// since scaling must not change how many there are.
void TestImages::FaceAtLargerScale_data() {
    QTest::addColumn<int>("Value");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Right");
    for (int Scale : {2, 3, 4}) {
        for (int Value = 1; Value <= 6; ++Value) {
            const auto [Top, Left, Right] = PipsOfEachFace[std::size_t(Value - 1)];
            QTest::addRow("DICE%d x%d", Value, Scale) << Value << Scale << Top << Left << Right;
        }
    }
}

// No file exists to compare with at these scales, so the picture is checked against the 64-pixel
// layout multiplied by Scale. Pixel n of the small picture covers n * Scale to (n + 1) * Scale - 1
// here.
void TestImages::FaceAtLargerScale() {
    QFETCH(int, Value);
    QFETCH(int, Scale);
    QFETCH(int, Top);
    QFETCH(int, Left);
    QFETCH(int, Right);
    const QImage Face = DrawFace(Value, Scale);
    const int Size = 64 * Scale;
    QCOMPARE(Face.format(), QImage::Format_RGB32);
    QCOMPARE(Face.size(), QSize(Size, Size));
    // Drawn, not smoothed: the face file's four colours and no others.
    QCOMPARE(ColoursOf(Face), (QSet<QRgb>{Black, LightGrey, Magenta, White}));

    // The key colour all along the top and bottom, as at 64 pixels but
    // Scale rows deep.
    for (int Y : {0, Scale - 1, 63 * Scale, Size - 1})
        for (int X = 0; X < Size; ++X)
            QCOMPARE(Face.pixel(X, Y), Magenta);
    // The outer vertical edges are whole columns from row 16 to 47 (of 64),
    // two pixels thick at 64, so 2 * Scale here, with nothing beyond them.
    for (int Y = 0; Y < Size; ++Y) {
        // At scale 2 these are rows 32 to 95. Comparing two booleans checks both directions: black
        // is required in these rows and forbidden in the outermost columns everywhere else.
        const bool OnEdge = Y >= 16 * Scale && Y < 48 * Scale;
        QCOMPARE(Face.pixel(0, Y) == Black, OnEdge);
        QCOMPARE(Face.pixel(Size - 1, Y) == Black, OnEdge);
        if (!OnEdge)
            continue;
        for (int X = 0; X < 2 * Scale; ++X) {
            QCOMPARE(Face.pixel(X, Y), Black);
            QCOMPARE(Face.pixel(Size - 1 - X, Y), Black);
        }
        // Stays four layout rows away from both ends of the edge, where the slanted edges join it
        // and the next pixel need not show the face's colour.
        if (Y >= 20 * Scale && Y < 44 * Scale) {
            QCOMPARE(Face.pixel(2 * Scale, Y), LightGrey);
            QCOMPARE(Face.pixel(Size - 1 - 2 * Scale, Y), White);
        }
    }
    // The vertical edge below the near corner: columns 31 and 32 (of 64)
    // from row 30 down to row 62 where it meets the bottom corner, exactly
    // 2 * Scale wide.
    for (int Y = 30 * Scale; Y <= 62 * Scale; ++Y)
        for (int X = 31 * Scale; X < 33 * Scale; ++X)
            QCOMPARE(Face.pixel(X, Y), Black);
    // The pixels directly beside the edge, columns 61 and 66 at scale 2, prove that it is not
    // wider than 2 * Scale. The rows keep clear of the near corner above and the bottom corner
    // below.
    for (int Y = 40 * Scale; Y < 56 * Scale; ++Y) {
        QCOMPARE(Face.pixel(31 * Scale - 1, Y), LightGrey);
        QCOMPARE(Face.pixel(33 * Scale, Y), White);
    }
    // The slanted top edges are straight: in every column the die starts
    // within a pixel of the line from the side corner (row 16 of 64) to the
    // top corner (row 1, column 32).
    for (int X = 0; X < Size; ++X) {
        // Counts the key-coloured pixels from the top, so Y ends as the first row of the die in
        // this column.
        int Y = 0;
        while (Face.pixel(X, Y) == Magenta)
            ++Y;
        // The distance from the pixel's centre to the nearer side, in layout units, which lets one
        // formula serve both slopes. At scale 2 and X = 0 it is 0.25, so Line is (16 - 0.117) * 2,
        // about 31.8, and the edge starting in row 32 passes.
        const double FromCorner = std::min(X + 0.5, Size - X - 0.5) / Scale;
        const double Line = (16 - FromCorner * 15.0 / 32.0) * Scale;
        // The allowance is one pixel of this picture at every scale, so at scale 4 it is only a
        // quarter of a pixel of the 64-pixel layout.
        QVERIFY2(std::abs(Y - Line) <= 1,
                 qPrintable(QStringLiteral("column %1 starts at row %2").arg(X).arg(Y)));
    }

    const TPips Pips = FindPips(Face, Scale);
    QCOMPARE(Pips.Stray, 0);
    QCOMPARE(Pips.Top, Top);
    QCOMPARE(Pips.Left, Left);
    QCOMPARE(Pips.Right, Right);
    // About 7 pixels wide at 64.
    QVERIFY2(Pips.Narrowest >= 5 * Scale && Pips.Widest <= 9 * Scale,
             qPrintable(QStringLiteral("pip widths %1..%2").arg(Pips.Narrowest).arg(Pips.Widest)));
}

// A tile is 21 pixels square; the two-dice pictures are two tiles wide.
void TestImages::ToolbarFile_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Width");
    QTest::newRow("im1d") << "im1d" << 21;
    QTest::newRow("im2ds") << "im2ds" << 42;
    QTest::newRow("im2de") << "im2de" << 42;
    QTest::newRow("imHelp") << "imHelp" << 21;
    QTest::newRow("imClose") << "imClose" << 21;
}

void TestImages::ToolbarFile() {
    QFETCH(QString, Name);
    QFETCH(int, Width);
    TBitmapFile File;
    QVERIFY(LoadBitmap(Name + ".bmp", File));
    QCOMPARE(File.Header.BitCount, 24);
    QCOMPARE(File.Header.Compression, 0u);
    QCOMPARE(File.Header.Width, Width);
    QCOMPARE(File.Header.Height, 21);
    QVERIFY(!ColoursOf(File.Picture).contains(TransparentKey));

    // Qt's reader sees the picture the header describes, with no alpha.
    const QImage Read(Resource(Name + ".bmp"));
    QCOMPARE(Read.size(), QSize(Width, 21));
    // File.Picture is held as 32-bit RGB and could not show an alpha channel, so the question is
    // put to an image read directly from the file.
    QVERIFY(!Read.hasAlphaChannel());
}

void TestImages::ToolbarPictureAtLargerScale_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<QSize>("Size");
    for (int Scale : {2, 3}) {
        for (const QString &Name : ToolbarNames) {
            // For example, im2ds at scale 2 has to be 84 by 42.
            const int Width = Name.startsWith("im2") ? 42 : 21;
            QTest::addRow("%s x%d", qPrintable(Name), Scale)
                << Name << Scale << QSize(Width * Scale, 21 * Scale);
        }
    }
}

void TestImages::ToolbarPictureAtLargerScale() {
    QFETCH(QString, Name);
    QFETCH(int, Scale);
    QFETCH(QSize, Size);
    const QImage Picture = DrawToolbarPicture(Name, Scale);
    QCOMPARE(Picture.format(), QImage::Format_RGB32);
    QCOMPARE(Picture.size(), Size);
    QVERIFY(!ColoursOf(Picture).contains(TransparentKey));
    // Drawn at its size, not the small picture enlarged pixel by pixel.
    const QImage Small = DrawToolbarPicture(Name, 1);
    // scaled() without a transformation mode repeats pixels, which is exactly the enlargement that
    // must not be what the library returns.
    QVERIFY(Picture != Small.scaled(Size));
}

// Sample points in the 21-pixel-high files. White borders and glyph pixels are exact, with
// tolerance 0; rims and corners allow 8, the ends of the shading 16, and the two spots with a
// tolerance of 48 are checked only roughly.
void TestImages::ToolbarColour_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<QRgb>("Colour");
    QTest::addColumn<int>("Tolerance");
    const QRgb Rim = 0xFFBDCCF0, Corner = 0xFF7999DE, TileFrom = 0xFF87A1EA, TileTo = 0xFF3F66CF;
    QTest::newRow("im1d rim top") << "im1d" << 10 << 0 << Rim << 8;
    QTest::newRow("im1d rim left") << "im1d" << 0 << 10 << Rim << 8;
    QTest::newRow("im1d corner") << "im1d" << 0 << 0 << Corner << 8;
    QTest::newRow("im1d far corner") << "im1d" << 20 << 20 << Corner << 8;
    QTest::newRow("im1d shade start") << "im1d" << 2 << 2 << TileFrom << 16;
    QTest::newRow("im1d shade end") << "im1d" << 18 << 18 << TileTo << 16;
    QTest::newRow("im2de rim") << "im2de" << 21 << 20 << Rim << 8;
    QTest::newRow("im2de corner") << "im2de" << 41 << 0 << Corner << 8;
    QTest::newRow("im2de shade end") << "im2de" << 39 << 18 << TileTo << 16;
    QTest::newRow("im2de between dice") << "im2de" << 20 << 10 << TileFrom << 48;
    QTest::newRow("imHelp border") << "imHelp" << 10 << 0 << White << 0;
    QTest::newRow("imHelp border right") << "imHelp" << 20 << 10 << White << 0;
    QTest::newRow("imHelp border bottom") << "imHelp" << 10 << 20 << White << 0;
    QTest::newRow("imHelp border left") << "imHelp" << 0 << 10 << White << 0;
    QTest::newRow("imHelp pale corner") << "imHelp" << 19 << 19 << QRgb(0xFFDCE5FD) << 12;
    QTest::newRow("imHelp shade start") << "imHelp" << 2 << 2 << QRgb(0xFF97B4F9) << 16;
    QTest::newRow("imHelp shade end") << "imHelp" << 18 << 18 << QRgb(0xFF003AB9) << 16;
    // The four pixels of the question mark's dot, the same square that ButtonGlyph_data expects at
    // columns 9 to 10 and rows 15 to 16. The row after these samples just below it, where the tile
    // must show again.
    for (auto [X, Y] : {std::pair{9, 15}, {10, 15}, {9, 16}, {10, 16}})
        QTest::addRow("imHelp dot %d,%d", X, Y) << "imHelp" << X << Y << White << 0;
    QTest::newRow("imHelp below dot") << "imHelp" << 9 << 17 << QRgb(0xFF1F56D0) << 48;
    QTest::newRow("imClose border") << "imClose" << 0 << 0 << White << 0;
    QTest::newRow("imClose border bottom") << "imClose" << 20 << 20 << White << 0;
    QTest::newRow("imClose shade start") << "imClose" << 2 << 2 << QRgb(0xFFF1AC9A) << 16;
    QTest::newRow("imClose shade middle") << "imClose" << 2 << 18 << QRgb(0xFFE46344) << 16;
    QTest::newRow("imClose shade end") << "imClose" << 18 << 18 << QRgb(0xFFAA2300) << 16;
    QTest::newRow("imClose crossing") << "imClose" << 10 << 10 << White << 0;
}

void TestImages::ToolbarColour() {
    QFETCH(QString, Name);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(QRgb, Colour);
    QFETCH(int, Tolerance);
    TBitmapFile File;
    QVERIFY(LoadBitmap(Name + ".bmp", File));
    const QRgb Found = File.Picture.pixel(X, Y);
    // On failure the message gives the colour found as six hexadecimal digits, with the alpha
    // masked off.
    QVERIFY2(Near(Found, Colour, Tolerance),
             qPrintable(QStringLiteral("#%1").arg(Found & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
}

// Runs are first and last index, both included. A run from 3 to 17 is a die 15 pixels wide; at
// scale 2 it becomes 3 * 2 = 6 to 18 * 2 - 1 = 35. The dice of im2ds are six columns apart, those
// of im2de only two.
void TestImages::ToolbarDiePlacement_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<TRuns>("Columns");
    QTest::addColumn<TRuns>("Rows");
    QTest::newRow("im1d") << "im1d" << 1 << TRuns{{3, 17}} << TRuns{{3, 17}};
    QTest::newRow("im2ds") << "im2ds" << 1 << TRuns{{3, 17}, {24, 38}} << TRuns{{3, 17}};
    QTest::newRow("im2de") << "im2de" << 1 << TRuns{{5, 19}, {22, 36}} << TRuns{{3, 17}};
    QTest::newRow("im1d x2") << "im1d" << 2 << TRuns{{6, 35}} << TRuns{{6, 35}};
    QTest::newRow("im2ds x2") << "im2ds" << 2 << TRuns{{6, 35}, {48, 77}} << TRuns{{6, 35}};
    QTest::newRow("im2de x2") << "im2de" << 2 << TRuns{{10, 39}, {44, 73}} << TRuns{{6, 35}};
    QTest::newRow("im1d x3") << "im1d" << 3 << TRuns{{9, 53}} << TRuns{{9, 53}};
    QTest::newRow("im2ds x3") << "im2ds" << 3 << TRuns{{9, 53}, {72, 116}} << TRuns{{9, 53}};
    QTest::newRow("im2de x3") << "im2de" << 3 << TRuns{{15, 59}, {66, 110}} << TRuns{{9, 53}};
}

// Finds the dice without knowing where they should be: each colourless pixel marks its column and
// row, and the marks are then joined into runs and compared with the table.
void TestImages::ToolbarDiePlacement() {
    QFETCH(QString, Name);
    QFETCH(int, Scale);
    QFETCH(TRuns, Columns);
    QFETCH(TRuns, Rows);
    QImage Picture;
    QVERIFY(LoadToolbarPicture(Name, Scale, Picture));
    // The tiles are blue throughout; the die is white, grey and black.
    QList<bool> DieColumns(Picture.width(), false), DieRows(Picture.height(), false);
    QSet<QRgb> DieColours;
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb C = Picture.pixel(X, Y);
            // Equal red, green and blue means white, grey or black, which the blue tile never has.
            // A tile colour that turned neutral would be counted as part of a die and spoil the
            // runs.
            if (qRed(C) == qGreen(C) && qGreen(C) == qBlue(C)) {
                DieColumns[X] = DieRows[Y] = true;
                DieColours.insert(C);
            }
        }
    }
    QCOMPARE(Runs(DieColumns), Columns);
    QCOMPARE(Runs(DieRows), Rows);
    // Equality works both ways: all four colours must occur, and any further grey, such as a
    // blended edge pixel, fails.
    QCOMPARE(DieColours, SmallDieColours);
    // One pip on top, three on the shaded left face, five on the right.
    const QList<TPatch> Pips = Patches(Picture, IsBlack);
    QCOMPARE(Pips.size(), Columns.size() * 9);
    // Asks only whether the shade is among the surrounding colours, unlike FindPips, which wants a
    // single colour; a pip this small may border on another colour as well.
    const auto OnShadedFace = std::count_if(Pips.begin(), Pips.end(), [](const TPatch &Pip) {
        return Pip.Around.contains(SmallDieShade);
    });
    QCOMPARE(OnShadedFace, Columns.size() * 3);
    // Larger scales are left out because a pip's number of pixels then depends on how its shape is
    // drawn. At scale 1 the total is 11 for im1d and 22 for a two-dice tile.
    if (Scale == 1) {
        // Pips of one pixel, the top one three wide: eleven pixels a die.
        QCOMPARE(CountOf(Picture, Black), Columns.size() * (3 + 3 + 5));
    }
}

void TestImages::SeparateDiceTilesAreTwoOneDieTiles_data() {
    QTest::addColumn<int>("Scale");
    for (int Scale : {1, 2, 3})
        QTest::addRow("x%d", Scale) << Scale;
}

// Cuts the wide picture into its left and right halves and compares each with the single tile, rim
// and shading included. This agrees with the placement table: 3 to 17 moved by 21 is 24 to 38.
void TestImages::SeparateDiceTilesAreTwoOneDieTiles() {
    QFETCH(int, Scale);
    QImage One, Two;
    QVERIFY(LoadToolbarPicture("im1d", Scale, One));
    QVERIFY(LoadToolbarPicture("im2ds", Scale, Two));
    QCOMPARE(Two.copy(0, 0, One.width(), One.height()), One);
    QCOMPARE(Two.copy(One.width(), 0, One.width(), One.height()), One);
}

// Rows lists the vertical parts of the glyph, and LastPartColumns the width of the lowest one. The
// cross has one part, so its columns span the whole glyph. The dot's rows 15 to 16 become 45 to 50
// at scale 3.
void TestImages::ButtonGlyph_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<TRuns>("Rows");
    QTest::addColumn<TRuns>("LastPartColumns"); // the question mark's dot
    QTest::newRow("question mark: hook, gap, dot")
        << "imHelp" << 1 << TRuns{{4, 13}, {15, 16}} << TRuns{{9, 10}};
    QTest::newRow("cross") << "imClose" << 1 << TRuns{{5, 15}} << TRuns{{5, 15}};
    QTest::newRow("question mark x2")
        << "imHelp" << 2 << TRuns{{8, 27}, {30, 33}} << TRuns{{18, 21}};
    QTest::newRow("cross x2") << "imClose" << 2 << TRuns{{10, 31}} << TRuns{{10, 31}};
    QTest::newRow("question mark x3")
        << "imHelp" << 3 << TRuns{{12, 41}, {45, 50}} << TRuns{{27, 32}};
    QTest::newRow("cross x3") << "imClose" << 3 << TRuns{{15, 47}} << TRuns{{15, 47}};
}

// Projects the glyph twice: first onto the rows to find its parts, then the lowest part alone onto
// the columns. Only pure white counts, so blended pixels along a stroke do not widen a run.
void TestImages::ButtonGlyph() {
    QFETCH(QString, Name);
    QFETCH(int, Scale);
    QFETCH(TRuns, Rows);
    QFETCH(TRuns, LastPartColumns);
    QImage Picture;
    QVERIFY(LoadToolbarPicture(Name, Scale, Picture));
    // White inside the border is the glyph.
    const int Inside = Scale, Beyond = 20 * Scale;
    // Covers the full height although only the inside is scanned, so the indices in the runs are
    // picture rows and the white border's rows stay false.
    QList<bool> GlyphRows(Picture.height(), false);
    for (int Y = Inside; Y < Beyond; ++Y)
        for (int X = Inside; X < Beyond; ++X)
            GlyphRows[Y] = GlyphRows[Y] || Picture.pixel(X, Y) == White;
    const TRuns Found = Runs(GlyphRows);
    // This has to come before Found.last() is used: the expected rows are never empty, so an empty
    // result ends the test here.
    QCOMPARE(Found, Rows);
    QList<bool> GlyphColumns(Picture.width(), false);
    for (int Y = Found.last().first; Y <= Found.last().second; ++Y)
        for (int X = Inside; X < Beyond; ++X)
            GlyphColumns[X] = GlyphColumns[X] || Picture.pixel(X, Y) == White;
    QCOMPARE(Runs(GlyphColumns), LastPartColumns);
}

void TestImages::CrossEdgesAreStraight_data() {
    QTest::addColumn<int>("Scale");
    for (int Scale : {1, 2, 3})
        QTest::addRow("x%d", Scale) << Scale;
}

// At scale 3 this follows six rows, 21 to 26. A small picture enlarged pixel by pixel would hold
// the same column for three rows and then jump by three, and so fail.
void TestImages::CrossEdgesAreStraight() {
    QFETCH(int, Scale);
    QImage Picture;
    QVERIFY(LoadToolbarPicture("imClose", Scale, Picture));
    // Down the upper left arm, rows 7 and 8, the stroke's left edge moves
    // one pixel right with every row: a 45-degree line without steps.
    int Previous = -1;
    for (int Y = 7 * Scale; Y < 9 * Scale; ++Y) {
        // Starts past the border, which is Scale pixels wide and white like the stroke; from
        // column 0 the search would stop at once.
        int X = Scale;
        while (Picture.pixel(X, Y) != White)
            ++X;
        // The first row has nothing to be compared with; it only sets the starting column.
        if (Previous >= 0)
            QCOMPARE(X, Previous + 1);
        Previous = X;
    }
}

// Checks the directory, then the stored header and mask, then the picture, and at the end that the
// 32-pixel PNG shows the same pixels.
void TestImages::IconFile() {
    TIconFile Icon;
    QVERIFY(LoadIcon(Icon));
    QCOMPARE(Icon.Reserved, 0);
    QCOMPARE(Icon.Type, 1);
    QCOMPARE(Icon.Count, 1);
    QCOMPARE(Icon.Entry.Width, 32);
    QCOMPARE(Icon.Entry.Height, 32);
    QCOMPARE(Icon.Entry.ColourCount, 8);
    QCOMPARE(Icon.Entry.Planes, 1);
    QCOMPARE(Icon.Entry.BitCount, 8);
    // The sum of the image's parts: 40 bytes of header, 256 * 4 = 1024 of palette, 32 * 32 = 1024
    // of pixels and 32 * 4 = 128 of mask.
    QCOMPARE(Icon.Entry.Bytes, 2216u);
    // The image's data must end exactly where the file ends, with nothing after it.
    QCOMPARE(QFileInfo(Resource("MAINICON.ico")).size(), qint64(Icon.Entry.Offset + 2216));
    QCOMPARE(Icon.Header.Width, 32);
    QCOMPARE(Icon.Header.Height, 64);
    QCOMPARE(Icon.Header.BitCount, 8);
    QCOMPARE(Icon.Header.Compression, 0u);
    QCOMPARE(Icon.Header.PaletteEntries(), 256);
    // One bit for each pixel makes 4 bytes a row. A zero bit in an icon's AND mask means opaque,
    // so the whole square is drawn, its white surround included.
    QCOMPARE(Icon.Mask, QByteArray(32 * 4, '\0'));

    const QImage &Picture = Icon.Picture;
    QCOMPARE(Picture.size(), QSize(32, 32));
    const QSet<QRgb> Expected{0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080, 0xFF000000,
                              0xFFFFFBF0, 0xFFC0DCC0, 0xFF404040, 0xFF606080,
                              0xFFA0A0A4, 0xFF606040, 0xFF202040};
    QCOMPARE(ColoursOf(Picture), Expected);
    // Between about 41 and 61 percent of the 1024 pixels, a loose bound on how much of the square
    // is white.
    const auto WhitePixels = CountOf(Picture, White);
    QVERIFY2(WhitePixels >= 420 && WhitePixels <= 620, qPrintable(QString::number(WhitePixels)));
    // White all round the die.
    for (int I = 0; I < 32; ++I)
        QCOMPARE(Picture.pixel(I, 0), White);

    const QImage Png(Resource("icons/vexo-des-32.png"));
    QCOMPARE(Png.convertToFormat(QImage::Format_RGB32), Picture);
}

void TestImages::DesktopIcon_data() {
    QTest::addColumn<int>("Size");
    for (int Size : {32, 48, 64, 128, 256})
        QTest::addRow("%d", Size) << Size;
}

// The larger icons are drawn at their own size, so their pixels cannot be compared directly. Each
// is reduced to 32 by 32 and its brightness compared with the icon file's picture.
void TestImages::DesktopIcon() {
    QFETCH(int, Size);
    const QString Path = Resource(QStringLiteral("icons/vexo-des-%1.png").arg(Size));
    QImageReader Reader(Path);
    QCOMPARE(Reader.format(), QByteArray("png"));
    const QImage Read = Reader.read();
    QVERIFY2(!Read.isNull(), qPrintable(Reader.errorString()));
    QCOMPARE(Read.size(), QSize(Size, Size));

    // Each size shows the same die as the 32-pixel icon.
    TIconFile Icon;
    QVERIFY(LoadIcon(Icon));
    // Smooth scaling averages neighbouring pixels, which blurs edges and pips; that is why the
    // comparison below allows a difference.
    const QImage Small = Read.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    double Difference = 0;
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            const QRgb A = Small.pixel(X, Y), B = Icon.Picture.pixel(X, Y);
            Difference += std::abs(qGray(A) - qGray(B));
        }
    }
    // The mean over all 1024 pixels, on a scale of 0 to 255. A hundred pixels off by 128 give 12.5
    // and pass; two hundred give 25 and fail.
    Difference /= 32 * 32;
    QVERIFY2(Difference < 20, qPrintable(QString::number(Difference)));
}

// Starts a core application without a GUI, so the tests need no display; that suffices for QImage,
// but a test that used QPixmap or a window would need another main. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
