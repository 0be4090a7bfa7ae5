#include "Drawing.h"

#include "Cube.h"
#include "DieLayout.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

constexpr int FaceSize = 64; // at scale 1

constexpr QRgb Black = 0xFF000000;
constexpr QRgb LightGrey = 0xFFC0C0C0;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb White = 0xFFFFFFFF;

// The outline is two pixels thick at 64 pixels, so two units at any size.
// Pixels are taken at their centres: the silhouette reaches a little past the
// ideal hexagon so that the slanted staircase edges stay solid, and the outer
// outline stops that much short of its width so the vertical edges come out
// exactly two units wide at whole scales.
constexpr double SilhouetteSlack = 0.4;
constexpr double OuterOutlineShortfall = 0.3;

double OuterOutline(double Unit) {
    return 2.0 * Unit - OuterOutlineShortfall;
}

double InnerHalfOutline(double Unit) {
    return 1.0 * Unit;
}

// Pip radius in face units: the top rhombus is wider than a side face, so
// its pips need a smaller radius to come out about 7 pixels wide at 64.
double PipRadius(TCubeFace Face) {
    return Face == TCubeFace::Top ? 0.086 : 0.1;
}

// Pips moved onto the pixel grid can have pixel centres right on their rims
// (at 1.25, say); a hair's breadth more radius counts those alike for every
// pip, whatever the last bits of rounding.
constexpr double RimTieMargin = 1e-9;

double PipInset(TCubeFace Face) {
    return Face == TCubeFace::Top ? 0.25 : 0.23;
}

// The pips of the three faces, in face coordinates: their centres and radii,
// and how far each face's coordinates move for one pixel along a row.
struct TPips {
    std::array<std::vector<QPointF>, 3> Centres;
    std::array<double, 3> Radii;
    std::array<double, 3> Steps;
};

// A pixel's colour, and how far to its right the colour surely holds. Each
// distance the colour depends on moves by at most one pixel for each pixel
// along the row (the face coordinates by the face's step along the row), so
// the colour holds until the nearest of them could reach its threshold; the
// run stops short by far more than rounding could move them, so a run paints
// exactly what sampling each pixel would.
struct TSample {
    QRgb Colour;
    double Reach; // in pixels
};

constexpr double RoundingMargin = 1e-6;

TSample PipSample(const TFacePoint &At, double Reach, const TPips &Pips) {
    const auto Face = std::size_t(At.Face);
    const double Radius = Pips.Radii[Face];
    const double Step = Pips.Steps[Face];
    bool OnPip = false;
    double Covered = 0;
    double Clear = Reach;
    for (QPointF Pip : Pips.Centres[Face]) {
        const double Across = At.U - Pip.x();
        const double Down = At.V - Pip.y();
        const double Distance = std::sqrt(Across * Across + Down * Down);
        if (Across * Across + Down * Down <= Radius * Radius) {
            OnPip = true;
            Covered = std::max(Covered, (Radius - Distance) / Step);
        } else
            Clear = std::min(Clear, (Distance - Radius) / Step);
    }
    if (OnPip)
        return {Black, std::min(Reach, Covered)};
    return {At.Face == TCubeFace::Left ? LightGrey : White, Clear};
}

TSample Sample(const TCube &Cube, QPointF Centre, double Unit, const TPips &Pips) {
    const double Silhouette = Cube.SilhouetteDistance(Centre);
    if (Silhouette <= -SilhouetteSlack)
        return {Magenta, -SilhouetteSlack - Silhouette};
    const double InPicture = Silhouette + SilhouetteSlack;
    const double OnOuterOutline = OuterOutline(Unit) - Silhouette;
    const double OnInnerOutline = InnerHalfOutline(Unit) - Cube.InnerEdgeDistance(Centre);
    if (OnOuterOutline > 0 || OnInnerOutline > 0)
        return {Black, std::min(InPicture, std::max(OnOuterOutline, OnInnerOutline))};
    // Every pixel off the outline lies on one of the three faces.
    const std::optional<TFacePoint> At = Cube.Locate(Centre);
    if (!At)
        return {Black, 0};
    return PipSample(*At, std::min(-OnOuterOutline, -OnInnerOutline), Pips);
}

// Nothing above the top corner or below the bottom one; the outermost columns
// run only between the side corners, which keeps those corners sharp.
void DrawRow(QRgb *Line, int Y, int Size, double Unit, const TCube &Cube, const TPips &Pips) {
    const double CentreY = Y + 0.5;
    if (CentreY < Cube.Top().y() || CentreY > Cube.Bottom().y())
        return;
    const bool OuterColumns = CentreY >= Cube.Left().y() && CentreY <= Cube.LowerLeft().y();
    for (int X = 0; X < Size;) {
        const TSample At = Sample(Cube, {X + 0.5, CentreY}, Unit, Pips);
        if (X == 0 || X == Size - 1) {
            if (OuterColumns)
                Line[X] = At.Colour;
            ++X;
            continue;
        }
        const double Reach = std::min(At.Reach - RoundingMargin, double(Size));
        const int Last = std::max(X, std::min(Size - 2, X + int(std::ceil(Reach)) - 1));
        for (; X <= Last; ++X)
            Line[X] = At.Colour;
    }
}

// Between whole scales the pips would fall at different places within their
// pixels and come out of different sizes, so they are moved onto the pixel
// grid and all the pips of a face cover alike pixels. Whole scales keep
// the places the committed 64-pixel files were drawn with.
std::vector<QPointF> PipCentres(const TCube &Cube, TCubeFace Face, int Count, bool WholeScale) {
    const std::vector<QPointF> Layout = PipLayout(Count, PipInset(Face));
    return WholeScale ? Layout : Cube.Frame(Face).OnPixelGrid(Layout, PipRadius(Face));
}

} // namespace

QImage DrawFace(int Value, double Scale) {
    const std::array<int, 3> Counts = VisibleFaces(Value);
    if (!(Scale >= 1))
        throw std::invalid_argument("a picture is drawn at scale 1 or more");
    // The picture's size decides the drawing: a unit is the 64th part of it,
    // exactly Scale at whole scales.
    if (FaceSize * Scale > 1 << 16)
        throw std::bad_alloc(); // beyond any picture
    const int Size = qRound(FaceSize * Scale);
    const double Unit = double(Size) / FaceSize;
    const bool WholeScale = Unit == std::floor(Unit);
    const TCube Cube(0, Unit, Size, Size - 2 * Unit);
    TPips Pips;
    for (TCubeFace Face : {TCubeFace::Top, TCubeFace::Left, TCubeFace::Right}) {
        const auto Index = std::size_t(Face);
        Pips.Centres[Index] = PipCentres(Cube, Face, Counts[Index], WholeScale);
        Pips.Radii[Index] = PipRadius(Face) + (WholeScale ? 0 : RimTieMargin);
        const QPointF Step = Cube.Frame(Face).StepAlongRow();
        Pips.Steps[Index] = std::hypot(Step.x(), Step.y());
    }
    QImage Picture(Size, Size, QImage::Format_RGB32);
    if (Picture.isNull())
        throw std::bad_alloc();
    Picture.fill(Magenta);
    for (int Y = 0; Y < Size; ++Y)
        DrawRow(reinterpret_cast<QRgb *>(Picture.scanLine(Y)), Y, Size, Unit, Cube, Pips);
    return Picture;
}
