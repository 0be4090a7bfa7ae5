#include "FaceMeasure.h"

#include "FaceColours.h"
#include "FacePips.h"
#include "Pixels.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtGui/QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int FaceSize = 64; // at scale 1

using FaceColours::Black;
using FaceColours::LightGrey;
using FaceColours::White;

// A screenshot may pass through a display's colour conversion.
constexpr int ColourTolerance = 8;
constexpr double StrayColourShare = 0.001;
constexpr double PipCountSpread = 1.0 / 8;
constexpr int PipCountSlack = 4;
constexpr double LargestPipStretch = 1.6;

bool Near(QRgb A, QRgb B) {
    return std::abs(qRed(A) - qRed(B)) <= ColourTolerance &&
           std::abs(qGreen(A) - qGreen(B)) <= ColourTolerance &&
           std::abs(qBlue(A) - qBlue(B)) <= ColourTolerance;
}

// Dark enough to be the outline or a pip, blended or not.
bool Dark(QRgb Colour) {
    return std::max({qRed(Colour), qGreen(Colour), qBlue(Colour)}) < 96;
}

enum TFace { Top, Left, Right };

// The cube's corners at 64 pixels: the side corners at row 16, the near
// corner at the centre, row 31 between the two inner edges.
TFace FaceUnder(double X, double Y) {
    if (Y < 31 - std::abs(X - 32) * 15.0 / 32.0)
        return Top;
    return X < 32 ? Left : Right;
}

// How a round pip on each face is stretched in the picture: the face's
// edges, as vectors at 64 pixels, times their transpose (the top face spans
// (32, 15) and (-32, 15), the side faces (+-32, 15) and (0, 32)).
struct TShape {
    double XX, XY, YY;
};
constexpr std::array<TShape, 3> FaceShapes{{
    {2048, 0, 450},
    {1024, 480, 1249},
    {1024, -480, 1249},
}};

QString ColourFault(const QImage &Face) {
    const QRgb Background = Face.pixel(0, 0);
    qsizetype Stray = 0;
    for (int Y = 0; Y < Face.height(); ++Y) {
        for (int X = 0; X < Face.width(); ++X) {
            const QRgb C = Face.pixel(X, Y);
            Stray +=
                !Near(C, Black) && !Near(C, LightGrey) && !Near(C, White) && !Near(C, Background);
        }
    }
    if (Stray > StrayColourShare * Face.width() * Face.height())
        return QStringLiteral("%1 pixels of blended colours: smoothed").arg(Stray);
    return {};
}

// How much longer than wide a pip is once its face's foreshortening is taken
// out: the ratio of the eigenvalues of Shape^-1 * Spread.
double Stretch(const Pixels::TPatch &Pip, const TShape &Shape) {
    double XX = 0, XY = 0, YY = 0;
    for (QPoint P : Pip.Points) {
        const double Dx = P.x() + 0.5 - Pip.Centre.x(), Dy = P.y() + 0.5 - Pip.Centre.y();
        XX += Dx * Dx;
        XY += Dx * Dy;
        YY += Dy * Dy;
    }
    // Each pixel is a unit square, not a point: its own spread is 1/12.
    const auto N = double(Pip.Points.size());
    XX = XX / N + 1.0 / 12;
    XY /= N;
    YY = YY / N + 1.0 / 12;
    const double ShapeDeterminant = Shape.XX * Shape.YY - Shape.XY * Shape.XY;
    const double A = (Shape.YY * XX - Shape.XY * XY) / ShapeDeterminant;
    const double B = (Shape.YY * XY - Shape.XY * YY) / ShapeDeterminant;
    const double C = (Shape.XX * XY - Shape.XY * XX) / ShapeDeterminant;
    const double D = (Shape.XX * YY - Shape.XY * XY) / ShapeDeterminant;
    const double Half = (A + D) / 2;
    const double Root = std::sqrt(std::max(0.0, Half * Half - (A * D - B * C)));
    return (Half + Root) / std::max(1e-12, Half - Root);
}

QString PipFault(const QImage &Face, double Unit) {
    const QPoint OnLeftEdge(0, Face.height() / 2);
    std::array<QList<Pixels::TPatch>, 3> Pips;
    for (const Pixels::TPatch &Patch : Pixels::Patches(Face, Dark)) {
        if (Patch.Points.contains(OnLeftEdge))
            continue; // the outline
        Pips[FaceUnder(Patch.Centre.x() / Unit, Patch.Centre.y() / Unit)].append(Patch);
    }
    const std::array<int, 3> Found{int(Pips[Top].size()), int(Pips[Left].size()),
                                   int(Pips[Right].size())};
    if (std::find(PipsOfEachFace.begin(), PipsOfEachFace.end(), Found) == PipsOfEachFace.end())
        return QStringLiteral("pips %1, %2 and %3 on the top, left and right faces: no die face")
            .arg(Found[0])
            .arg(Found[1])
            .arg(Found[2]);
    static const std::array<const char *, 3> FaceNames{"top", "left", "right"};
    for (int Face : {Top, Left, Right}) {
        qsizetype Smallest = 1 << 30, Largest = 0;
        for (const Pixels::TPatch &Pip : Pips[Face]) {
            Smallest = std::min(Smallest, Pip.Points.size());
            Largest = std::max(Largest, Pip.Points.size());
            const double Stretched = Stretch(Pip, FaceShapes[Face]);
            if (Stretched > LargestPipStretch)
                return QStringLiteral("a pip on the %1 face at %2, %3 is not round (%4)")
                    .arg(FaceNames[Face])
                    .arg(Pip.Centre.x())
                    .arg(Pip.Centre.y())
                    .arg(Stretched, 0, 'f', 2);
        }
        if (Largest - Smallest > std::max(double(PipCountSlack), PipCountSpread * Largest))
            return QStringLiteral("the pips on the %1 face are of %2 to %3 pixels")
                .arg(FaceNames[Face])
                .arg(Smallest)
                .arg(Largest);
    }
    return {};
}

// The outline's outer boundary along the slanted edges: its first dark row in
// each column from the top, and its last from the bottom.
QString SlantFault(const QImage &Face, double Unit) {
    const int Size = Face.width();
    const auto FirstDark = [&](int X) {
        int Y = 0;
        while (Y < Size && !Dark(Face.pixel(X, Y)))
            ++Y;
        return Y;
    };
    const auto LastDark = [&](int X) {
        int Y = Size - 1;
        while (Y >= 0 && !Dark(Face.pixel(X, Y)))
            --Y;
        return Y;
    };
    // Clear of the corners, where the two edges meet or turn down.
    const int Margin = int(std::ceil(3 * Unit));
    const std::array<std::pair<int, int>, 2> Spans{
        {{Margin, Size / 2 - Margin}, {(Size + 1) / 2 + Margin, Size - 1 - Margin}}};
    for (auto [From, To] : Spans) {
        for (int X = From; X < To; ++X) {
            const int TopStep = std::abs(FirstDark(X + 1) - FirstDark(X));
            const int BottomStep = std::abs(LastDark(X + 1) - LastDark(X));
            if (TopStep > 1 || BottomStep > 1)
                return QStringLiteral("the slanted outline steps by %1 rows at column %2: enlarged")
                    .arg(std::max(TopStep, BottomStep))
                    .arg(X);
        }
    }
    return {};
}

QString VerticalOutlineFault(const QImage &Face, double Unit) {
    const int Size = Face.width();
    int Expected = -1;
    for (int Y = qRound(20 * Unit); Y < qRound(44 * Unit); ++Y) {
        int LeftColumns = 0, RightColumns = 0;
        while (LeftColumns < Size && Dark(Face.pixel(LeftColumns, Y)))
            ++LeftColumns;
        while (RightColumns < Size && Dark(Face.pixel(Size - 1 - RightColumns, Y)))
            ++RightColumns;
        if (LeftColumns != RightColumns)
            return QStringLiteral("row %1: the outline is %2 columns on the left, %3 on the right")
                .arg(Y)
                .arg(LeftColumns)
                .arg(RightColumns);
        if (Expected < 0)
            Expected = LeftColumns;
        if (LeftColumns != Expected)
            return QStringLiteral("the vertical outline is %1 columns at row %2, %3 above")
                .arg(LeftColumns)
                .arg(Y)
                .arg(Expected);
    }
    if (Expected <= 0)
        return QStringLiteral("no vertical outline");
    return {};
}

} // namespace

QString FaceDrawingFault(const QImage &Face, double Scale) {
    const int Size = qRound(FaceSize * Scale);
    if (Face.width() != Size || Face.height() != Size)
        return QStringLiteral("%1 x %2 pixels, not %3 square")
            .arg(Face.width())
            .arg(Face.height())
            .arg(Size);
    const double Unit = double(Size) / FaceSize;
    QString Fault = ColourFault(Face);
    if (Fault.isEmpty())
        Fault = VerticalOutlineFault(Face, Unit);
    if (Fault.isEmpty())
        Fault = SlantFault(Face, Unit);
    if (Fault.isEmpty())
        Fault = PipFault(Face, Unit);
    return Fault;
}
