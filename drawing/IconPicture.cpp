#include "IconDrawing.h"

#include "Cube.h"
#include "DieLayout.h"
#include "PaintDie.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// The icon's colours, as indices into its colour table.
enum TIconColour : uint {
    IconWhite,
    IconLightGrey,
    IconGrey,
    IconBlack,
    IconCream,
    IconPaleGreen,
    IconDarkGrey,
    IconSlate,
    IconMidGrey,
    IconDarkOlive,
    IconDarkNavy,
};

const QList<QRgb> IconColours{
    0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080, 0xFF000000, 0xFFFFFBF0, 0xFFC0DCC0,
    0xFF404040, 0xFF606080, 0xFFA0A0A4, 0xFF606040, 0xFF202040,
};

constexpr int IconSize = 32;
constexpr int Samples = 6;

// Top, left and right pips of the icon's die.
constexpr std::array<int, 3> IconPips{1, 3, 5};

TCube IconCube(int Size) {
    const double Margin = Size / 32.0;
    const double Width = Size - 2 * Margin;
    const double Height = Width * 62.0 / 64.0;
    return TCube(Margin, (Size - Height) / 2, Width, Height);
}

TDieStyle IconStyle(int Size) {
    const double Scale = Size / 32.0;
    return {
        .Top = 0xFFFFFFFF,
        .Left = 0xFFC0C0C0,
        .Right = 0xFFFFFFFF,
        .OuterEdge = 0xFF202040,
        .InnerEdge = 0xFF404040,
        .Pip = 0xFF000000,
        .OuterEdgeWidth = 1.0 * Scale,
        .InnerEdgeWidth = 1.0 * Scale,
        .PipRadius = 0.12,
        .PipInset = 0.25,
        .Samples = Samples,
    };
}

// How much of a pixel each part of the drawing covers.
struct TCoverage {
    double OuterEdge = 0, InnerEdge = 0, Pip = 0, Left = 0, White = 0;
};

TCoverage Measure(const TCube &Cube, const TDieStyle &Style,
                  const std::array<std::vector<QPointF>, 3> &Pips, int X, int Y) {
    TCoverage Coverage;
    const double Weight = 1.0 / (Samples * Samples);
    for (int SampleY = 0; SampleY < Samples; ++SampleY) {
        for (int SampleX = 0; SampleX < Samples; ++SampleX) {
            const QPointF Point{X + (SampleX + 0.5) / Samples, Y + (SampleY + 0.5) / Samples};
            const double Silhouette = Cube.SilhouetteDistance(Point);
            const std::optional<TFacePoint> At = Cube.Locate(Point);
            if (Silhouette < 0)
                Coverage.White += Weight;
            else if (Silhouette < Style.OuterEdgeWidth)
                Coverage.OuterEdge += Weight;
            else if (!At || Cube.InnerEdgeDistance(Point) < Style.InnerEdgeWidth / 2)
                Coverage.InnerEdge += Weight;
            else {
                const std::vector<QPointF> &FacePips = Pips[std::size_t(At->Face)];
                if (OnPip(At->U, At->V, FacePips, Style.PipRadius))
                    Coverage.Pip += Weight;
                else if (At->Face == TCubeFace::Left)
                    Coverage.Left += Weight;
                else
                    Coverage.White += Weight;
            }
        }
    }
    return Coverage;
}

// Each colour of the small palette has one job: the pips are black with grey
// shading toward the face they sit on, the outline is dark navy fading through
// slate and grey to cream on white (olive over the grey face), and the inner
// edges are dark grey.
TIconColour Pick(const TCoverage &Coverage) {
    const bool OnGrey = Coverage.Left > Coverage.White;
    if (Coverage.Pip >= 0.5)
        return IconBlack;
    if (Coverage.Pip >= 0.2)
        return OnGrey ? IconDarkGrey : IconGrey;
    if (Coverage.Pip >= 0.06)
        return OnGrey ? IconPaleGreen : IconLightGrey;
    if (Coverage.OuterEdge >= 0.55)
        return IconDarkNavy;
    if (Coverage.OuterEdge >= 0.3)
        return OnGrey ? IconDarkOlive : IconSlate;
    if (Coverage.OuterEdge >= 0.12)
        return OnGrey ? IconGrey : IconMidGrey;
    if (Coverage.InnerEdge >= 0.5)
        return IconDarkGrey;
    if (Coverage.InnerEdge >= 0.2)
        return OnGrey ? IconGrey : IconMidGrey;
    if (Coverage.OuterEdge >= 0.03)
        return OnGrey ? IconLightGrey : IconCream;
    return OnGrey ? IconLightGrey : IconWhite;
}

} // namespace

QImage DrawIcon32() {
    const TCube Cube = IconCube(IconSize);
    const TDieStyle Style = IconStyle(IconSize);
    std::array<std::vector<QPointF>, 3> Pips;
    for (std::size_t Face = 0; Face < Pips.size(); ++Face)
        Pips[Face] = PipLayout(IconPips[Face], Style.PipInset);
    QImage Icon(IconSize, IconSize, QImage::Format_Indexed8);
    Icon.setColorTable(IconColours);
    std::vector<bool> Used(IconColours.size(), false);
    for (int Y = 0; Y < IconSize; ++Y) {
        uchar *Line = Icon.scanLine(Y);
        for (int X = 0; X < IconSize; ++X) {
            const TIconColour Colour = Pick(Measure(Cube, Style, Pips, X, Y));
            Line[X] = uchar(Colour);
            Used[Colour] = true;
        }
    }
    // The palette is part of the icon's identity: a drawing change that drops
    // one of its colours must be noticed, not shipped.
    if (!std::all_of(Used.begin(), Used.end(), [](bool IsUsed) { return IsUsed; }))
        throw std::logic_error("the icon no longer uses all of its eleven colours");
    return Icon;
}

QImage DrawIcon(int Size) {
    QImage Icon(Size, Size, QImage::Format_RGB32);
    if (Icon.isNull())
        throw std::bad_alloc();
    Icon.fill(0xFFFFFFFF);
    PaintDie(Icon, IconCube(Size), IconStyle(Size), IconPips);
    return Icon;
}
