#include "Drawing.h"

#include "Cube.h"
#include "PaintDie.h"

#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>

// The toolbar pictures are laid out on a grid of 21 units a side; a unit is
// Scale pixels. Rims and bevels are whole units, shades are computed at every
// pixel, and the rounded corners, the glyphs and the small die are shapes, so
// a larger picture is drawn at its own size rather than enlarged.
namespace {

constexpr int Tile = 21;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A pixel of a picture drawn at some scale: the unit cell holding it, and its
// centre in units.
struct TGridPoint {
    int CellX, CellY;
    double CentreX, CentreY;

    TGridPoint(int X, int Y, int Scale)
        : CellX(X / Scale), CellY(Y / Scale), CentreX((X + 0.5) / Scale),
          CentreY((Y + 0.5) / Scale) {}
    // Where a shade is taken: at scale 1 the pixel's own column and row.
    double ShadeX() const { return CentreX - 0.5; }
    double ShadeY() const { return CentreY - 0.5; }
};

QImage BlankPicture(int Width, int Scale) {
    QImage Picture(Width * Scale, Tile * Scale, QImage::Format_RGB32);
    if (Picture.isNull())
        throw std::bad_alloc();
    return Picture;
}

QRgb &PixelAt(QImage &Picture, int X, int Y) {
    return reinterpret_cast<QRgb *>(Picture.scanLine(Y))[X];
}

QRgb Mix(QRgb From, QRgb To, double T) { // From at T = 0, To at T = 1
    const auto Channel = [T](int P, int Q) { return int(std::lround(P + (Q - P) * T)); };
    return qRgb(Channel(qRed(From), qRed(To)), Channel(qGreen(From), qGreen(To)),
                Channel(qBlue(From), qBlue(To)));
}

// Where a point lies along the diagonal from cell (X0, Y0), 0, to cell
// (X1, Y1), 1.
double Diagonal(double X, double Y, int X0, int Y0, int X1, int Y1) {
    const double Across = X1 > X0 ? (X - X0) / (X1 - X0) : 0;
    const double Down = Y1 > Y0 ? (Y - Y0) / (Y1 - Y0) : 0;
    return std::clamp((Across + Down) / 2, 0.0, 1.0);
}

// Whether a point lies in a corner of the box from (Left, Top) to (Right,
// Bottom) outside the arc that rounds that corner with Radius. At scale 1 a
// two-unit arc leaves just the corner cell outside.
bool OutsideRoundedCorner(double X, double Y, double Left, double Top, double Right, double Bottom,
                          double Radius) {
    const double CentreX = X < Left + Radius ? Left + Radius : Right - Radius;
    const double CentreY = Y < Top + Radius ? Top + Radius : Bottom - Radius;
    const bool InCorner =
        (X < Left + Radius || X > Right - Radius) && (Y < Top + Radius || Y > Bottom - Radius);
    return InCorner && std::hypot(X - CentreX, Y - CentreY) > Radius;
}

constexpr double CornerRadius = 2;

// A blue tile Width units wide from unit X0: a light rim, darker outside its
// rounded corners, a diagonal shade and a bevel, lighter just inside the top
// and left rim, darker inside the bottom and right.
void DrawTile(QImage &Picture, int X0, int Width, int Scale) {
    const QRgb Rim = 0xFFBDCCF0;
    const QRgb Corner = 0xFF7999DE;
    const QRgb From = 0xFF87A1EA;
    const QRgb To = 0xFF3F66CF;
    const int X1 = X0 + Width - 1;
    const int Y1 = Tile - 1;
    for (int Y = 0; Y < Tile * Scale; ++Y) {
        for (int X = X0 * Scale; X < (X1 + 1) * Scale; ++X) {
            const TGridPoint At(X, Y, Scale);
            QRgb Colour;
            if (OutsideRoundedCorner(At.CentreX, At.CentreY, X0, 0, X1 + 1, Tile, CornerRadius))
                Colour = Corner;
            else if (At.CellX == X0 || At.CellX == X1 || At.CellY == 0 || At.CellY == Y1)
                Colour = Rim;
            else {
                Colour =
                    Mix(From, To, Diagonal(At.ShadeX(), At.ShadeY(), X0 + 1, 1, X1 - 1, Y1 - 1));
                if (At.CellY == 1 || At.CellX == X0 + 1)
                    Colour = Mix(Colour, White, 0.3);
                else if (At.CellY == Y1 - 1 || At.CellX == X1 - 1)
                    Colour = Mix(Colour, Black, 0.15);
            }
            PixelAt(Picture, X, Y) = Colour;
        }
    }
}

constexpr int SmallDieSize = 15; // units
constexpr QRgb SmallDieEdge = 0xFF808080;
constexpr QRgb SmallDieShade = 0xFFD4D4D4;

// At 15 pixels a drawing from the cube's geometry smears, so the small die is
// laid out by hand on 2:1 pixel steps.
// g edge, w white face, l the shaded left face, # pip, . the tile.
constexpr std::array<const char *, SmallDieSize> SmallDiePixels{
    "......ggg......", //
    "....ggwwwgg....", //
    "..ggwwwwwwwgg..", //
    "ggwwww###wwwwgg", // one pip on top
    "glggwwwwwwwggwg", //
    "g#llggwwwggww#g", // three on a diagonal on the left,
    "glllllgggwwwwwg", // five on the right
    "gllllllgw#wwwwg", //
    "gll#lllgwww#wwg", //
    "gllllllgwwwww#g", //
    "gllllllgwwwwwwg", //
    "gglll#lgw#wwwgg", //
    "..gglllgwwwgg..", //
    "....gglgwgg....", //
    "......ggg......", //
};

void PlotSmallDie(QImage &Picture, int X0, int Y0) {
    for (int Row = 0; Row < SmallDieSize; ++Row) {
        for (int Column = 0; Column < SmallDieSize; ++Column) {
            QRgb &Pixel = PixelAt(Picture, X0 + Column, Y0 + Row);
            switch (SmallDiePixels[std::size_t(Row)][Column]) {
            case 'g':
                Pixel = SmallDieEdge;
                break;
            case 'w':
                Pixel = White;
                break;
            case 'l':
                Pixel = SmallDieShade;
                break;
            case '#':
                Pixel = Black;
                break;
            default:
                break;
            }
        }
    }
}

// From twice the size on, the same die in the same colours is drawn from the
// cube, its edges one unit wide, its pips round.
void DrawSmallDie(QImage &Picture, int X0, int Y0, int Scale) {
    if (Scale == 1)
        return PlotSmallDie(Picture, X0, Y0);
    const TDieStyle Style{
        .Top = White,
        .Left = SmallDieShade,
        .Right = White,
        .OuterEdge = SmallDieEdge,
        .InnerEdge = SmallDieEdge,
        .Pip = Black,
        .OuterEdgeWidth = 1.0 * Scale,
        .InnerEdgeWidth = 1.0 * Scale,
        .PipRadius = 0.1,
        .PipInset = 0.27,
        .Samples = 1,
    };
    const TCube Cube(X0 * Scale, Y0 * Scale, SmallDieSize * Scale, SmallDieSize * Scale);
    PaintDie(Picture, Cube, Style, {1, 3, 5});
}

// The white-bordered rounded squares of the help and close buttons: a
// one-unit white border, then the shaded square, pale outside its rounded
// corners.
template <typename TShade> QImage DrawButton(TShade Shade, QRgb Corner, int Scale) {
    QImage Picture = BlankPicture(Tile, Scale);
    for (int Y = 0; Y < Tile * Scale; ++Y) {
        for (int X = 0; X < Tile * Scale; ++X) {
            const TGridPoint At(X, Y, Scale);
            const bool Border =
                At.CellX == 0 || At.CellX == Tile - 1 || At.CellY == 0 || At.CellY == Tile - 1;
            QRgb Colour = White;
            if (!Border)
                Colour = OutsideRoundedCorner(At.CentreX, At.CentreY, 1, 1, Tile - 1, Tile - 1,
                                              CornerRadius)
                             ? Corner
                             : Shade(Diagonal(At.ShadeX(), At.ShadeY(), 1, 1, Tile - 2, Tile - 2));
            PixelAt(Picture, X, Y) = Colour;
        }
    }
    return Picture;
}

// Paints white wherever the glyph covers a pixel's centre.
template <typename TGlyph> void DrawGlyph(QImage &Picture, TGlyph Covers, int Scale) {
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            if (const TGridPoint At(X, Y, Scale); Covers(At.CentreX, At.CentreY))
                PixelAt(Picture, X, Y) = White;
}

// The question mark, strokes two units wide: a hook of a bar over two legs
// with its top corners cut, rows 4 to 13 with the stem, then the dot in rows
// 15 and 16, columns 9 and 10.
bool QuestionMarkCovers(double X, double Y) {
    const auto Box = [X, Y](double Left, double Top, double Right, double Bottom) {
        return X >= Left && X < Right && Y >= Top && Y < Bottom;
    };
    const bool Hook =
        (Box(7, 4, 13, 6) || Box(6, 5, 8, 8) || Box(12, 5, 14, 9)) && X + Y > 11.5 && X - Y < 8.5;
    // The bend from the right leg down to the stem, three units across.
    const bool Bend = X + Y > 20.5 && X + Y < 23.5 && X >= 9 && X <= 14 && Y < 14;
    const bool Stem = Box(9, 12, 11, 14);
    const bool Dot = Box(9, 15, 11, 17);
    return Hook || Bend || Stem || Dot;
}

// Two diagonals three units thick, from row and column 5 to 15.
bool CrossCovers(double X, double Y) {
    const bool Inside = X > 5 && X < 16 && Y > 5 && Y < 16;
    return Inside && (std::abs(X - Y) < 1.5 || std::abs(X + Y - Tile) < 1.5);
}

QImage DrawOneDieTile(int Scale) {
    QImage Picture = BlankPicture(Tile, Scale);
    DrawTile(Picture, 0, Tile, Scale);
    DrawSmallDie(Picture, 3, 3, Scale);
    return Picture;
}

QImage DrawSeparateDiceTiles(int Scale) {
    const QImage One = DrawOneDieTile(Scale);
    QImage Picture = BlankPicture(2 * Tile, Scale);
    for (int Y = 0; Y < One.height(); ++Y) {
        const auto *From = reinterpret_cast<const QRgb *>(One.constScanLine(Y));
        auto *To = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
        std::copy(From, From + One.width(), To);
        std::copy(From, From + One.width(), To + One.width());
    }
    return Picture;
}

QImage DrawTwoDiceTile(int Scale) {
    QImage Picture = BlankPicture(2 * Tile, Scale);
    DrawTile(Picture, 0, 2 * Tile, Scale);
    DrawSmallDie(Picture, 5, 3, Scale);
    DrawSmallDie(Picture, 22, 3, Scale);
    return Picture;
}

QImage DrawHelpButton(int Scale) {
    const QRgb From = 0xFF97B4F9;
    const QRgb To = 0xFF003AB9;
    QImage Picture =
        DrawButton([&](double T) { return Mix(From, To, T); }, QRgb(0xFFDCE5FD), Scale);
    DrawGlyph(Picture, QuestionMarkCovers, Scale);
    return Picture;
}

QImage DrawCloseButton(int Scale) {
    const QRgb From = 0xFFF1AC9A;
    const QRgb Middle = 0xFFE46344;
    const QRgb To = 0xFFAA2300;
    QImage Picture = DrawButton(
        [&](double T) { return T < 0.5 ? Mix(From, Middle, 2 * T) : Mix(Middle, To, 2 * T - 1); },
        QRgb(0xFFFADDD5), Scale);
    DrawGlyph(Picture, CrossCovers, Scale);
    return Picture;
}

} // namespace

QImage DrawToolbarPicture(const QString &Name, int Scale) {
    if (Scale < 1)
        throw std::invalid_argument("a picture is drawn at scale 1 or more");
    if (Name == QLatin1String("im1d"))
        return DrawOneDieTile(Scale);
    if (Name == QLatin1String("im2ds"))
        return DrawSeparateDiceTiles(Scale);
    if (Name == QLatin1String("im2de"))
        return DrawTwoDiceTile(Scale);
    if (Name == QLatin1String("imHelp"))
        return DrawHelpButton(Scale);
    if (Name == QLatin1String("imClose"))
        return DrawCloseButton(Scale);
    throw std::invalid_argument("no toolbar picture has that name");
}
