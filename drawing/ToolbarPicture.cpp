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
// the 21st part of the picture's height, Scale pixels at whole scales. Rims,
// borders and bevels are bands of whole pixels along the edges, as deep on
// every side; shades are computed at every pixel, and the rounded corners,
// the glyphs and the small die are shapes, so a larger picture is drawn at
// its own size rather than enlarged.
namespace {

constexpr int Tile = 21;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// The pixels that many units take at Scale.
int PixelsFor(int Units, double Scale) {
    if (Units * Scale > 1 << 16)
        throw std::bad_alloc(); // beyond any picture
    return qRound(Units * Scale);
}

// A box of Width x Height pixels (a tile, or a whole picture) laid out on
// Units x 21 units.
struct TBox {
    int Width, Height;
    int Units;
    double Unit() const { return Height / double(Tile); }
    double UnitAcross() const { return Width / double(Units); }
    // The Band-th band of whole pixels from an edge starts this deep: at
    // whole scales the Band-th unit.
    int BandDepth(int Band) const { return qRound(Band * Unit()); }
};

// A pixel of a box: how deep it lies from each edge, and its centre in units
// (its shade is taken where at scale 1 its own column and row would be).
struct TBoxPoint {
    int FromLeft, FromTop, FromRight, FromBottom;
    double X, Y;         // the pixel's centre, in pixels
    double UnitX, UnitY; // the pixel's centre, in units

    TBoxPoint(int PixelX, int PixelY, const TBox &Box)
        : FromLeft(PixelX), FromTop(PixelY), FromRight(Box.Width - 1 - PixelX),
          FromBottom(Box.Height - 1 - PixelY), X(PixelX + 0.5), Y(PixelY + 0.5),
          UnitX(X / Box.UnitAcross()), UnitY(Y / Box.Unit()) {}
    int Depth() const { return std::min({FromLeft, FromTop, FromRight, FromBottom}); }
    double ShadeX() const { return UnitX - 0.5; }
    double ShadeY() const { return UnitY - 0.5; }
};

QImage BlankPicture(int Width, int Height) {
    QImage Picture(Width, Height, QImage::Format_RGB32);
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
// two-unit arc leaves just the corner pixel outside.
bool OutsideRoundedCorner(double X, double Y, double Left, double Top, double Right, double Bottom,
                          double Radius) {
    const double CentreX = X < Left + Radius ? Left + Radius : Right - Radius;
    const double CentreY = Y < Top + Radius ? Top + Radius : Bottom - Radius;
    const bool InCorner =
        (X < Left + Radius || X > Right - Radius) && (Y < Top + Radius || Y > Bottom - Radius);
    return InCorner && std::hypot(X - CentreX, Y - CentreY) > Radius;
}

constexpr double CornerRadius = 2; // units

// A blue tile filling the box from column Left of Picture: a light rim,
// darker outside its rounded corners, a diagonal shade and a bevel, lighter
// just inside the top and left rim, darker inside the bottom and right.
void DrawTile(QImage &Picture, int Left, const TBox &Box) {
    const QRgb Rim = 0xFFBDCCF0;
    const QRgb Corner = 0xFF7999DE;
    const QRgb From = 0xFF87A1EA;
    const QRgb To = 0xFF3F66CF;
    const int RimDepth = Box.BandDepth(1), BevelDepth = Box.BandDepth(2);
    const double Radius = CornerRadius * Box.Unit();
    for (int Y = 0; Y < Box.Height; ++Y) {
        for (int X = 0; X < Box.Width; ++X) {
            const TBoxPoint At(X, Y, Box);
            QRgb Colour;
            if (OutsideRoundedCorner(At.X, At.Y, 0, 0, Box.Width, Box.Height, Radius))
                Colour = Corner;
            else if (At.Depth() < RimDepth)
                Colour = Rim;
            else {
                Colour = Mix(From, To,
                             Diagonal(At.ShadeX(), At.ShadeY(), 1, 1, Box.Units - 2, Tile - 2));
                if (At.FromTop < BevelDepth || At.FromLeft < BevelDepth)
                    Colour = Mix(Colour, White, 0.3);
                else if (At.FromBottom < BevelDepth || At.FromRight < BevelDepth)
                    Colour = Mix(Colour, Black, 0.15);
            }
            PixelAt(Picture, Left + X, Y) = Colour;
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

// Above the 15 pixels of scale 1 the same die in the same colours is drawn
// from the cube, its edges one unit wide in whole pixels (rounded down: at
// these sizes a wider edge swallows the pips), its pips round. Between whole
// scales the pips are moved onto the pixel grid, so that each face's are
// alike, and made a little smaller, so that moved they never touch.
void DrawSmallDie(QImage &Picture, int X0, int Y0, int Size, double Unit) {
    if (Size == SmallDieSize)
        return PlotSmallDie(Picture, X0, Y0);
    const bool WholeScale = Unit == std::floor(Unit);
    const TDieStyle Style{
        .Top = White,
        .Left = SmallDieShade,
        .Right = White,
        .OuterEdge = SmallDieEdge,
        .InnerEdge = SmallDieEdge,
        .Pip = Black,
        .OuterEdgeWidth = std::floor(Unit),
        .InnerEdgeWidth = std::floor(Unit),
        .PipRadius = WholeScale ? 0.1 : 0.08,
        .PipInset = 0.27,
        .Samples = 1,
        .PipsOnPixelGrid = !WholeScale,
    };
    const TCube Cube(X0, Y0, Size, Size);
    PaintDie(Picture, Cube, Style, {1, 3, 5});
}

int SmallDieSide(const TBox &Box) {
    return qRound(SmallDieSize * Box.Unit());
}

// The white-bordered rounded squares of the help and close buttons: a
// one-unit white border, then the shaded square, pale outside its rounded
// corners.
template <typename TShade> QImage DrawButton(TShade Shade, QRgb Corner, const TBox &Box) {
    QImage Picture = BlankPicture(Box.Width, Box.Height);
    const int Border = Box.BandDepth(1);
    const double Radius = CornerRadius * Box.Unit();
    for (int Y = 0; Y < Box.Height; ++Y) {
        for (int X = 0; X < Box.Width; ++X) {
            const TBoxPoint At(X, Y, Box);
            QRgb Colour = White;
            if (At.Depth() >= Border)
                Colour = OutsideRoundedCorner(At.X, At.Y, Border, Border, Box.Width - Border,
                                              Box.Height - Border, Radius)
                             ? Corner
                             : Shade(Diagonal(At.ShadeX(), At.ShadeY(), 1, 1, Tile - 2, Tile - 2));
            PixelAt(Picture, X, Y) = Colour;
        }
    }
    return Picture;
}

// A glyph's strokes are laid out in units; each stroke starts on a whole
// pixel and is as many pixels wide as its like, so that between whole scales
// the two legs of the question mark, its stem and its dot stay one width.
class TGlyphGrid {
public:
    explicit TGlyphGrid(double Unit) : Unit(Unit) {}
    bool InStroke(int Pixel, double Start, double Width) const {
        const int First = qRound(Start * Unit);
        return Pixel >= First && Pixel < First + qRound(Width * Unit);
    }
    double Units(int Pixel) const { return (Pixel + 0.5) / Unit; }

private:
    double Unit;
};

// Paints white wherever the glyph covers a pixel.
template <typename TGlyph> void DrawGlyph(QImage &Picture, TGlyph Covers, const TBox &Box) {
    const TGlyphGrid Grid(Box.Unit());
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            if (Covers(Grid, X, Y))
                PixelAt(Picture, X, Y) = White;
}

// The question mark, strokes two units wide: a hook of a bar over two legs
// with its top corners cut, rows 4 to 13 with the stem, then the dot in rows
// 15 and 16, columns 9 and 10.
bool QuestionMarkCovers(const TGlyphGrid &Grid, int PixelX, int PixelY) {
    const auto Box = [&](double Left, double Top, double Width, double Height) {
        return Grid.InStroke(PixelX, Left, Width) && Grid.InStroke(PixelY, Top, Height);
    };
    const double X = Grid.Units(PixelX), Y = Grid.Units(PixelY);
    const bool Hook =
        (Box(7, 4, 6, 2) || Box(6, 5, 2, 3) || Box(12, 5, 2, 4)) && X + Y > 11.5 && X - Y < 8.5;
    // The bend from the right leg down to the stem, three units across.
    const bool Bend = X + Y > 20.5 && X + Y < 23.5 && X >= 9 && X <= 14 && Y < 14;
    const bool Stem = Box(9, 12, 2, 2);
    const bool Dot = Box(9, 15, 2, 2);
    return Hook || Bend || Stem || Dot;
}

// Two diagonals three units thick, from row and column 5 to 15.
bool CrossCovers(const TGlyphGrid &Grid, int PixelX, int PixelY) {
    const double X = Grid.Units(PixelX), Y = Grid.Units(PixelY);
    const bool Inside = X > 5 && X < 16 && Y > 5 && Y < 16;
    return Inside && (std::abs(X - Y) < 1.5 || std::abs(X + Y - Tile) < 1.5);
}

void DrawOneDieTile(QImage &Picture, int Left, const TBox &Box) {
    DrawTile(Picture, Left, Box);
    const int Die = SmallDieSide(Box);
    DrawSmallDie(Picture, Left + (Box.Width - Die) / 2, (Box.Height - Die) / 2, Die, Box.Unit());
}

QImage DrawOneDieTile(double Scale) {
    const TBox Box{PixelsFor(Tile, Scale), PixelsFor(Tile, Scale), Tile};
    QImage Picture = BlankPicture(Box.Width, Box.Height);
    DrawOneDieTile(Picture, 0, Box);
    return Picture;
}

// Two tiles side by side, each with its own rim; of one width they are one
// picture twice.
QImage DrawSeparateDiceTiles(double Scale) {
    const int Width = PixelsFor(2 * Tile, Scale), Height = PixelsFor(Tile, Scale);
    const TBox Left{Width / 2, Height, Tile}, Right{Width - Left.Width, Height, Tile};
    QImage Picture = BlankPicture(Width, Height);
    DrawOneDieTile(Picture, 0, Left);
    if (Right.Width != Left.Width) {
        DrawOneDieTile(Picture, Left.Width, Right);
        return Picture;
    }
    for (int Y = 0; Y < Height; ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
        std::copy(Line, Line + Left.Width, Line + Left.Width);
    }
    return Picture;
}

// One wide tile with a die five units in from either end.
QImage DrawTwoDiceTile(double Scale) {
    const TBox Box{PixelsFor(2 * Tile, Scale), PixelsFor(Tile, Scale), 2 * Tile};
    QImage Picture = BlankPicture(Box.Width, Box.Height);
    DrawTile(Picture, 0, Box);
    const int Die = SmallDieSide(Box);
    const int Inset = qRound(5 * Box.Unit());
    const int Top = (Box.Height - Die) / 2;
    DrawSmallDie(Picture, Inset, Top, Die, Box.Unit());
    DrawSmallDie(Picture, Box.Width - Inset - Die, Top, Die, Box.Unit());
    return Picture;
}

TBox ButtonBox(double Scale) {
    return {PixelsFor(Tile, Scale), PixelsFor(Tile, Scale), Tile};
}

QImage DrawHelpButton(double Scale) {
    const QRgb From = 0xFF97B4F9;
    const QRgb To = 0xFF003AB9;
    const TBox Box = ButtonBox(Scale);
    QImage Picture = DrawButton([&](double T) { return Mix(From, To, T); }, QRgb(0xFFDCE5FD), Box);
    DrawGlyph(Picture, QuestionMarkCovers, Box);
    return Picture;
}

QImage DrawCloseButton(double Scale) {
    const QRgb From = 0xFFF1AC9A;
    const QRgb Middle = 0xFFE46344;
    const QRgb To = 0xFFAA2300;
    const TBox Box = ButtonBox(Scale);
    QImage Picture = DrawButton(
        [&](double T) { return T < 0.5 ? Mix(From, Middle, 2 * T) : Mix(Middle, To, 2 * T - 1); },
        QRgb(0xFFFADDD5), Box);
    DrawGlyph(Picture, CrossCovers, Box);
    return Picture;
}

} // namespace

QImage DrawToolbarPicture(const QString &Name, double Scale) {
    if (!(Scale >= 1))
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
