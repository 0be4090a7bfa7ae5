// The pictures at the device pixels of any screen: at a scale between whole
// ones each picture has its scaled size rounded, and is drawn there from its
// geometry: the pips of a face alike, its outline even, the toolbar's rims,
// bevels, glyphs and small dice clean. The whole scales draw what they
// always drew.
#include "FaceColours.h"
#include "FacePips.h"
#include "Pixels.h"

#include "drawing/Drawing.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Pixels::Patches;
using Pixels::Runs;
using Pixels::TPatch;

using namespace FaceColours;
constexpr QRgb Rim = 0xFFBDCCF0;

// The scales of the desktops a classroom meets, times the panel's zooms.
const QList<double> FractionalScales{1.1, 1.2, 1.25, 1.4, 1.5, 1.75, 2.25, 2.5, 3.5, 4.5};

// A row for each of the toolbar pictures at each of those scales.
void AddToolbarRows(std::initializer_list<const char *> Names) {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<double>("Scale");
    for (double Scale : FractionalScales)
        for (const char *Name : Names)
            QTest::addRow("%s x%g", Name, Scale) << QString::fromLatin1(Name) << Scale;
}

QImage DrawPicture(const QString &Name, double Scale) {
    if (Name.startsWith(QLatin1String("DICE")))
        return DrawFace(Name.mid(4).toInt(), Scale);
    return DrawToolbarPicture(Name, Scale);
}

QByteArray PixelDigest(const QImage &Picture) {
    QCryptographicHash Hash(QCryptographicHash::Sha1);
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb C = Picture.pixel(X, Y);
            const char Bytes[3]{char(qRed(C)), char(qGreen(C)), char(qBlue(C))};
            Hash.addData(QByteArrayView(Bytes, 3));
        }
    }
    return Hash.result().toHex();
}

// The same pixels, moved so that the patch's bounds start at 0, 0.
QList<QPoint> Shape(const TPatch &Patch) {
    QList<QPoint> Moved;
    for (QPoint P : Patch.Points)
        Moved.append(P - Patch.Bounds.topLeft());
    return Moved;
}

// How many pixels of Colour run from (X, Y) by (Dx, Dy).
int RunOf(const QImage &Picture, int X, int Y, int Dx, int Dy,
          const std::function<bool(QRgb)> &Belongs) {
    int Count = 0;
    while (X >= 0 && Y >= 0 && X < Picture.width() && Y < Picture.height() &&
           Belongs(Picture.pixel(X, Y))) {
        ++Count;
        X += Dx;
        Y += Dy;
    }
    return Count;
}

bool IsBlack(QRgb C) {
    return C == Black;
}
bool IsWhite(QRgb C) {
    return C == White;
}
bool IsRim(QRgb C) {
    return C == Rim;
}
// The small die of the tiles is grey, white and black; the tiles are blue.
bool OnSmallDie(QRgb C) {
    return qRed(C) == qGreen(C) && qGreen(C) == qBlue(C);
}

QList<QPair<int, int>> RowRuns(const QImage &Picture, int Y, int From, int To,
                               const std::function<bool(QRgb)> &Belongs) {
    QList<bool> Marks(Picture.width(), false);
    for (int X = From; X < To; ++X)
        Marks[X] = Belongs(Picture.pixel(X, Y));
    return Runs(Marks);
}

int Width(QPair<int, int> Run) {
    return Run.second - Run.first + 1;
}

} // namespace

class TestDrawingScales : public QObject {
    Q_OBJECT

private slots:
    void PictureIsItsScaledSizeRounded_data();
    void PictureIsItsScaledSizeRounded();
    void ScaleBelowOneIsRefused_data();
    void ScaleBelowOneIsRefused();
    void ScaleBeyondAnyPictureIsOutOfMemory();
    void WholeScalesDrawAsBefore_data();
    void WholeScalesDrawAsBefore();
    void ScalesOfOneSizeDrawOnePicture();
    void PipsOfAFaceAreAlike_data();
    void PipsOfAFaceAreAlike();
    void FaceOutlineIsEven_data();
    void FaceOutlineIsEven();
    void TileRimAndBevelRunRound_data();
    void TileRimAndBevelRunRound();
    void SeparateDiceTilesAreTwoTiles_data();
    void SeparateDiceTilesAreTwoTiles();
    void SmallDiceAreAlike_data();
    void SmallDiceAreAlike();
    void ButtonBorderAndGlyph_data();
    void ButtonBorderAndGlyph();
};

void TestDrawingScales::PictureIsItsScaledSizeRounded_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QSize>("Size");
    QTest::newRow("DICE1 x1.1") << "DICE1" << 1.1 << QSize(70, 70);
    QTest::newRow("DICE2 x1.2") << "DICE2" << 1.2 << QSize(77, 77);
    QTest::newRow("DICE3 x1.25") << "DICE3" << 1.25 << QSize(80, 80);
    QTest::newRow("DICE4 x1.5") << "DICE4" << 1.5 << QSize(96, 96);
    QTest::newRow("DICE5 x1.75") << "DICE5" << 1.75 << QSize(112, 112);
    QTest::newRow("DICE6 x2.25") << "DICE6" << 2.25 << QSize(144, 144);
    QTest::newRow("DICE1 x3.3") << "DICE1" << 3.3 << QSize(211, 211);
    QTest::newRow("im1d x1.25") << "im1d" << 1.25 << QSize(26, 26);
    QTest::newRow("im1d x1.5") << "im1d" << 1.5 << QSize(32, 32);
    QTest::newRow("im2ds x1.5") << "im2ds" << 1.5 << QSize(63, 32);
    QTest::newRow("im2ds x1.25") << "im2ds" << 1.25 << QSize(53, 26);
    QTest::newRow("im2de x1.75") << "im2de" << 1.75 << QSize(74, 37);
    QTest::newRow("im2de x2.25") << "im2de" << 2.25 << QSize(95, 47);
    QTest::newRow("imHelp x2.5") << "imHelp" << 2.5 << QSize(53, 53);
    QTest::newRow("imClose x1.2") << "imClose" << 1.2 << QSize(25, 25);
}

void TestDrawingScales::PictureIsItsScaledSizeRounded() {
    QFETCH(QString, Name);
    QFETCH(double, Scale);
    QFETCH(QSize, Size);
    const QImage Picture = DrawPicture(Name, Scale);
    QCOMPARE(Picture.size(), Size);
    QCOMPARE(Picture.format(), QImage::Format_RGB32);
}

void TestDrawingScales::ScaleBelowOneIsRefused_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<double>("Scale");
    QTest::newRow("face x0.99") << "DICE1" << 0.99;
    QTest::newRow("face x0") << "DICE6" << 0.0;
    QTest::newRow("face not a number") << "DICE2" << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("tile x0.5") << "im1d" << 0.5;
    QTest::newRow("button x-2") << "imClose" << -2.0;
    QTest::newRow("button not a number") << "imHelp" << std::numeric_limits<double>::quiet_NaN();
}

void TestDrawingScales::ScaleBelowOneIsRefused() {
    QFETCH(QString, Name);
    QFETCH(double, Scale);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DrawPicture(Name, Scale));
}

void TestDrawingScales::ScaleBeyondAnyPictureIsOutOfMemory() {
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, DrawFace(4, 1e12));
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc,
                             DrawToolbarPicture("im2de", std::numeric_limits<double>::infinity()));
}

void TestDrawingScales::WholeScalesDrawAsBefore_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Scale");
    QTest::addColumn<QByteArray>("Digest");
    QFile Table(QStringLiteral(VEXO_SOURCE_DIR "/tests/unit/drawing/WholeScales.txt"));
    QVERIFY(Table.open(QIODevice::ReadOnly | QIODevice::Text));
    int Rows = 0;
    while (!Table.atEnd()) {
        const QByteArray Line = Table.readLine().trimmed();
        if (Line.isEmpty() || Line.startsWith('#'))
            continue;
        const QList<QByteArray> Fields = Line.split(' ');
        QCOMPARE(Fields.size(), 3);
        QTest::addRow("%s x%s", Fields[0].constData(), Fields[1].constData())
            << QString::fromLatin1(Fields[0]) << Fields[1].toInt() << Fields[2];
        ++Rows;
    }
    // Six faces and five toolbar pictures at eight scales.
    QCOMPARE(Rows, 88);
}

void TestDrawingScales::WholeScalesDrawAsBefore() {
    QFETCH(QString, Name);
    QFETCH(int, Scale);
    QFETCH(QByteArray, Digest);
    QCOMPARE(PixelDigest(DrawPicture(Name, Scale)), Digest);
}

void TestDrawingScales::ScalesOfOneSizeDrawOnePicture() {
    // 128.26 pixels round to the 128 of scale 2, 31.71 to the 32 of 1.5.
    QCOMPARE(DrawFace(3, 2.004), DrawFace(3, 2));
    QCOMPARE(DrawToolbarPicture("imHelp", 1.51), DrawToolbarPicture("imHelp", 1.5));
}

void TestDrawingScales::PipsOfAFaceAreAlike_data() {
    QTest::addColumn<int>("Value");
    QTest::addColumn<double>("Scale");
    for (double Scale : FractionalScales)
        for (int Value = 1; Value <= 6; ++Value)
            QTest::addRow("DICE%d x%g", Value, Scale) << Value << Scale;
}

void TestDrawingScales::PipsOfAFaceAreAlike() {
    QFETCH(int, Value);
    QFETCH(double, Scale);
    const QImage Face = DrawFace(Value, Scale);
    const double Unit = Face.width() / 64.0;
    // Off the outline every black patch is a pip; the top face lies above
    // the inner edges meeting at the centre, row 31 of 64.
    std::array<QList<TPatch>, 3> Pips;
    for (const TPatch &Patch : Patches(Face, IsBlack)) {
        if (Patch.Points.contains(QPoint(0, Face.height() / 2)))
            continue;
        const double X = Patch.Centre.x() / Unit, Y = Patch.Centre.y() / Unit;
        const int On = Y < 31 - std::abs(X - 32) * 15.0 / 32.0 ? 0 : X < 32 ? 1 : 2;
        Pips[std::size_t(On)].append(Patch);
    }
    const auto &Expected = PipsOfEachFace[std::size_t(Value - 1)];
    for (int On = 0; On < 3; ++On) {
        const QList<TPatch> &OnFace = Pips[std::size_t(On)];
        QCOMPARE(OnFace.size(), Expected[std::size_t(On)]);
        // Each pip covers the same pixels as the first, moved.
        for (const TPatch &Pip : OnFace)
            QCOMPARE(Shape(Pip), Shape(OnFace.first()));
        // About 7 pixels wide at 64, as at every scale.
        const double Wide = OnFace.first().Bounds.width() / Unit;
        QVERIFY2(Wide >= 5 && Wide <= 9, qPrintable(QString::number(Wide)));
    }
}

void TestDrawingScales::FaceOutlineIsEven_data() {
    PipsOfAFaceAreAlike_data();
}

void TestDrawingScales::FaceOutlineIsEven() {
    QFETCH(int, Value);
    QFETCH(double, Scale);
    const QImage Face = DrawFace(Value, Scale);
    const int Size = Face.width();
    const double Unit = Size / 64.0;
    QCOMPARE(Face.pixel(0, Size - 1), Magenta);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            QVERIFY(QList<QRgb>({Black, LightGrey, Magenta, White}).contains(Face.pixel(X, Y)));

    // The outline is one patch, the same on the left as on the right.
    const QList<TPatch> Dark = Patches(Face, IsBlack);
    const auto Outline = std::find_if(Dark.begin(), Dark.end(), [&](const TPatch &Patch) {
        return Patch.Points.contains(QPoint(0, Size / 2));
    });
    QVERIFY(Outline != Dark.end());
    QList<bool> OnOutline(qsizetype(Size) * Size, false);
    for (QPoint P : Outline->Points)
        OnOutline[P.y() * Size + P.x()] = true;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size / 2; ++X)
            QVERIFY2(OnOutline[Y * Size + X] == OnOutline[Y * Size + Size - 1 - X],
                     qPrintable(QStringLiteral("%1, %2").arg(X).arg(Y)));

    // The vertical outer edges: the outermost columns black from row 16 to
    // row 47 of 64 in one run, and as many columns on every row between.
    QList<bool> EdgeRows;
    for (int Y = 0; Y < Size; ++Y)
        EdgeRows << (Face.pixel(0, Y) == Black);
    const auto Rows = Runs(EdgeRows);
    QCOMPARE(Rows.size(), 1);
    QVERIFY(std::abs(Rows.first().first - 16 * Unit) <= 1);
    QVERIFY(std::abs(Rows.first().second + 1 - 48 * Unit) <= 1);
    const int Thick = RunOf(Face, 0, Size / 2, 1, 0, IsBlack);
    QVERIFY2(std::abs(Thick - 2 * Unit) <= 1, qPrintable(QString::number(Thick)));
    for (int Y = qRound(20 * Unit); Y < qRound(44 * Unit); ++Y)
        QCOMPARE(RunOf(Face, 0, Y, 1, 0, IsBlack), Thick);

    // The edge below the near corner is as wide all the way down.
    int InnerWidth = -1;
    for (int Y = qRound(34 * Unit); Y < qRound(58 * Unit); ++Y) {
        int X = Size / 2;
        while (Face.pixel(X - 1, Y) == Black)
            --X;
        const int Width = RunOf(Face, X, Y, 1, 0, IsBlack);
        if (InnerWidth < 0)
            InnerWidth = Width;
        QCOMPARE(Width, InnerWidth);
    }
    QVERIFY2(std::abs(InnerWidth - 2 * Unit) <= 1, qPrintable(QString::number(InnerWidth)));
}

void TestDrawingScales::TileRimAndBevelRunRound_data() {
    AddToolbarRows({"im1d", "im2de"});
}

void TestDrawingScales::TileRimAndBevelRunRound() {
    QFETCH(QString, Name);
    QFETCH(double, Scale);
    const QImage Tile = DrawToolbarPicture(Name, Scale);
    const int W = Tile.width(), H = Tile.height();
    // Clear of the rounded corners, two units (of a 21st of the height) each.
    const int Clear = int(std::ceil(3 * H / 21.0));
    // The rim: as deep on every side all along it, and nowhere broken.
    const int Depth = RunOf(Tile, W / 2, 0, 0, 1, IsRim);
    QVERIFY(Depth >= 1);
    QVERIFY(std::abs(Depth - H / 21.0) < 1);
    for (int X = Clear; X < W - Clear; ++X) {
        QCOMPARE(RunOf(Tile, X, 0, 0, 1, IsRim), Depth);
        QCOMPARE(RunOf(Tile, X, H - 1, 0, -1, IsRim), Depth);
    }
    for (int Y = Clear; Y < H - Clear; ++Y) {
        QCOMPARE(RunOf(Tile, 0, Y, 1, 0, IsRim), Depth);
        QCOMPARE(RunOf(Tile, W - 1, Y, -1, 0, IsRim), Depth);
    }
    // The corners outside the arcs are in their own darker colour.
    for (auto [X, Y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
        QCOMPARE(Tile.pixel(X, Y), QRgb(0xFF7999DE));
    // Just inside the rim the bevel: lighter along the top and the left,
    // darker along the bottom and the right, as deep on every side and all
    // along each; it ends where the shade steps most.
    const auto Grey = [&](int X, int Y) { return qGray(Tile.pixel(X, Y)); };
    const auto BevelEnd = [&](int X, int Y, int Dx, int Dy) {
        int Steepest = 0, End = 0;
        for (int D = 0; D < 4 && !OnSmallDie(Tile.pixel(X + (D + 1) * Dx, Y + (D + 1) * Dy)); ++D) {
            const int Step =
                std::abs(Grey(X + D * Dx, Y + D * Dy) - Grey(X + (D + 1) * Dx, Y + (D + 1) * Dy));
            if (Step > Steepest) {
                Steepest = Step;
                End = D + 1;
            }
        }
        return End;
    };
    const int Bevel = BevelEnd(W / 2, Depth, 0, 1);
    QVERIFY(Bevel >= 1);
    QVERIFY(std::abs(Depth + Bevel - 2 * H / 21.0) < 1);
    QCOMPARE(BevelEnd(W / 2, H - 1 - Depth, 0, -1), Bevel);
    QCOMPARE(BevelEnd(Depth, H / 2, 1, 0), Bevel);
    QCOMPARE(BevelEnd(W - 1 - Depth, H / 2, -1, 0), Bevel);
    const int Inside = Depth + Bevel;
    for (int X = Clear; X < W - Clear; ++X) {
        QVERIFY(Grey(X, Inside - 1) > Grey(X, Inside) + 8);
        QVERIFY(Grey(X, H - Inside) < Grey(X, H - 1 - Inside) - 8);
    }
    for (int Y = Clear; Y < H - Clear; ++Y) {
        QVERIFY(Grey(Inside - 1, Y) > Grey(Inside, Y) + 8);
        QVERIFY(Grey(W - Inside, Y) < Grey(W - 1 - Inside, Y) - 8);
    }
    // Within the bevel the shade runs without seams: no step between two
    // neighbours off the die larger than the shade's own slope.
    for (int Y = Inside; Y < H - Inside - 1; ++Y) {
        for (int X = Inside; X < W - Inside - 1; ++X) {
            const QRgb Here = Tile.pixel(X, Y), Right = Tile.pixel(X + 1, Y),
                       Below = Tile.pixel(X, Y + 1);
            if (OnSmallDie(Here) || OnSmallDie(Right) || OnSmallDie(Below))
                continue;
            for (QRgb Next : {Right, Below})
                QVERIFY2(std::abs(qRed(Here) - qRed(Next)) <= 8 &&
                             std::abs(qGreen(Here) - qGreen(Next)) <= 8 &&
                             std::abs(qBlue(Here) - qBlue(Next)) <= 8,
                         qPrintable(QStringLiteral("seam at %1, %2").arg(X).arg(Y)));
        }
    }
}

void TestDrawingScales::SeparateDiceTilesAreTwoTiles_data() {
    QTest::addColumn<double>("Scale");
    for (double Scale : FractionalScales)
        QTest::addRow("x%g", Scale) << Scale;
}

void TestDrawingScales::SeparateDiceTilesAreTwoTiles() {
    QFETCH(double, Scale);
    const QImage Two = DrawToolbarPicture("im2ds", Scale);
    const QImage One = DrawToolbarPicture("im1d", Scale);
    const int Half = Two.width() / 2, H = Two.height();
    const QImage Left = Two.copy(0, 0, Half, H), Right = Two.copy(Half, 0, Two.width() - Half, H);
    // Each half has its own rim, so the two meet rim to rim with no gap.
    for (int Y = H / 4; Y < 3 * H / 4; ++Y) {
        QCOMPARE(Two.pixel(Half - 1, Y), Rim);
        QCOMPARE(Two.pixel(Half, Y), Rim);
    }
    if (Left.width() == Right.width())
        QCOMPARE(Left, Right);
    if (Left.width() == One.width())
        QCOMPARE(Left, One);
    // Both halves hold one die with nine pips, three on the shaded face.
    for (const QImage &Tile : {Left, Right}) {
        const QList<TPatch> Pips = Patches(Tile, IsBlack);
        QCOMPARE(Pips.size(), 9);
    }
}

void TestDrawingScales::SmallDiceAreAlike_data() {
    SeparateDiceTilesAreTwoTiles_data();
}

void TestDrawingScales::SmallDiceAreAlike() {
    QFETCH(double, Scale);
    // The two dice of the wide tile are one drawing at two places, their
    // pips apart and alike on each face.
    const QImage Tile = DrawToolbarPicture("im2de", Scale);
    const QList<TPatch> Dice = Patches(Tile, OnSmallDie);
    QCOMPARE(Dice.size(), 2);
    QCOMPARE(Shape(Dice[0]), Shape(Dice[1]));
    const QPoint Apart = Dice[1].Bounds.topLeft() - Dice[0].Bounds.topLeft();
    for (QPoint P : Dice[0].Points)
        QCOMPARE(Tile.pixel(P + Apart), Tile.pixel(P));
    // Symmetric in the tile: as far from either end.
    QCOMPARE(Dice[0].Bounds.left(), Tile.width() - 1 - Dice[1].Bounds.right());

    // One pip on top, three on the left face, five on the right: nine pips
    // of at most three shapes, one a face.
    const QList<TPatch> Pips = Patches(Tile.copy(Dice[0].Bounds), IsBlack);
    QCOMPARE(Pips.size(), 9);
    QSet<QList<QPoint>> Shapes;
    for (const TPatch &Pip : Pips)
        Shapes.insert(Shape(Pip));
    QVERIFY(Shapes.size() <= 3);
}

void TestDrawingScales::ButtonBorderAndGlyph_data() {
    AddToolbarRows({"imHelp", "imClose"});
}

void TestDrawingScales::ButtonBorderAndGlyph() {
    QFETCH(QString, Name);
    QFETCH(double, Scale);
    const QImage Button = DrawToolbarPicture(Name, Scale);
    const int Size = Button.width();
    const double Unit = Size / 21.0;
    // The white border is as deep on every side, all along it.
    const int Depth = RunOf(Button, Size / 2, 0, 0, 1, IsWhite);
    QVERIFY(std::abs(Depth - Unit) < 1);
    for (int I = 0; I < Size; ++I) {
        QCOMPARE(RunOf(Button, I, 0, 0, 1, IsWhite) >= Depth, true);
        QCOMPARE(RunOf(Button, I, Size - 1, 0, -1, IsWhite) >= Depth, true);
        QCOMPARE(RunOf(Button, 0, I, 1, 0, IsWhite) >= Depth, true);
        QCOMPARE(RunOf(Button, Size - 1, I, -1, 0, IsWhite) >= Depth, true);
    }
    QCOMPARE(RunOf(Button, Depth, Size / 2, 1, 0, IsWhite), 0);
    QCOMPARE(RunOf(Button, Size - 1 - Depth, Size / 2, -1, 0, IsWhite), 0);

    const auto Row = [&](double UnitRow) {
        return RowRuns(Button, int((UnitRow)*Unit), Depth, Size - Depth, IsWhite);
    };
    if (Name == QLatin1String("imHelp")) {
        // Through the two legs of the hook (rows 5 to 7 of 21) just under its
        // bar, above where the bend joins the right one, the stem (12, 13)
        // and the dot (15, 16): strokes of one width, the dot square.
        QList<QPair<int, int>> Legs;
        for (int Y = int(4 * Unit); Y < int(9.5 * Unit) && Legs.isEmpty(); ++Y)
            if (const auto Runs = RowRuns(Button, Y, Depth, Size - Depth, IsWhite);
                Runs.size() == 2)
                Legs = Runs;
        const auto Stem = Row(13), Dot = Row(16);
        QCOMPARE(Legs.size(), 2);
        QCOMPARE(Stem.size(), 1);
        QCOMPARE(Dot.size(), 1);
        const int Stroke = Width(Legs[0]);
        QVERIFY(std::abs(Stroke - 2 * Unit) < 1);
        QCOMPARE(Width(Legs[1]), Stroke);
        QCOMPARE(Width(Stem[0]), Stroke);
        QCOMPARE(Width(Dot[0]), Stroke);
        QCOMPARE(Stem[0], Dot[0]);
        QCOMPARE(RunOf(Button, Dot[0].first, int(16 * Unit), 0, 1, IsWhite) +
                     RunOf(Button, Dot[0].first, int(16 * Unit), 0, -1, IsWhite) - 1,
                 Stroke);
    } else {
        // The cross is the same on the left as on the right, its two arms
        // as thick on every row where they run apart, clear of their cut
        // ends (rows 7 and 8 of 21).
        for (int Y = 0; Y < Size; ++Y)
            for (int X = Depth; X < Size / 2; ++X)
                QCOMPARE(Button.pixel(X, Y) == White, Button.pixel(Size - 1 - X, Y) == White);
        int Thick = -1;
        for (int Y = qRound(7 * Unit); Y < qRound(8.5 * Unit); ++Y) {
            const auto Arms = RowRuns(Button, Y, Depth, Size - Depth, IsWhite);
            QCOMPARE(Arms.size(), 2);
            if (Thick < 0)
                Thick = Width(Arms[0]);
            QCOMPARE(Width(Arms[0]), Thick);
            QCOMPARE(Width(Arms[1]), Thick);
        }
    }
}

QTEST_GUILESS_MAIN(TestDrawingScales)
#include "tst_drawing_scales.moc"
