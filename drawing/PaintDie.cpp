/*
 * Paints by sampling: each pixel in the cube's box, clipped to the picture, is tested at a grid of
 * points, and the mean of the colours found there is written back. A point is tried against the
 * outline, the outer edge, the inner edges and then the pips of its face, and the first match
 * decides. Pip centres are worked out once per face before the loops, in the face coordinates that
 * Locate returns.
 */
#include "PaintDie.h"

#include "DieLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TColourSum {
    double Red = 0, Green = 0, Blue = 0;
    void Add(QRgb Colour) {
        Red += qRed(Colour);
        Green += qGreen(Colour);
        Blue += qBlue(Colour);
    }
};

// Rounds to nearest: two white and two black samples give 510 / 4 = 127.5, so 128.
int Average(double Sum, int Count) {
    return int(std::clamp(std::lround(Sum / Count), 0L, 255L));
}

} // namespace

void PaintDie(QImage &Picture, const TCube &Cube, const TDieStyle &Style,
              const std::array<int, 3> &Pips) {
    std::array<std::vector<QPointF>, 3> PipCentres;
    for (std::size_t Face = 0; Face < PipCentres.size(); ++Face) {
        PipCentres[Face] = PipLayout(Pips[Face], Style.PipInset);
        if (Style.PipsOnPixelGrid)
            PipCentres[Face] =
                Cube.Frame(TCubeFace(Face)).OnPixelGrid(PipCentres[Face], Style.PipRadius);
    }
    // Pixel centres right on the rim of pips moved onto the pixel grid count
    // alike for every pip, whatever the last bits of rounding.
    const double PipRadius = Style.PipRadius + (Style.PipsOnPixelGrid ? 1e-9 : 0);
    // Indexed by TCubeFace, as Pips and PipCentres are, so the order top, left, right must match
    // that enum.
    const std::array<QRgb, 3> FaceColours{Style.Top, Style.Left, Style.Right};

    // Only the pixels that overlap the cube's box can change.
    const int Left = std::max(0, int(std::floor(Cube.Left().x())));
    const int Right = std::min(Picture.width(), int(std::ceil(Cube.Right().x())));
    const int Top = std::max(0, int(std::floor(Cube.Top().y())));
    const int Bottom = std::min(Picture.height(), int(std::ceil(Cube.Bottom().y())));
    const int N = Style.Samples;
    for (int Y = Top; Y < Bottom; ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
        for (int X = Left; X < Right; ++X) {
            TColourSum Sum;
            bool Touched = false;
            for (int SampleY = 0; SampleY < N; ++SampleY) {
                for (int SampleX = 0; SampleX < N; ++SampleX) {
                    // Samples sit at the centres of N x N equal cells: one sample is the pixel's
                    // centre, two a side lie at 0.25 and 0.75.
                    const QPointF Point{X + (SampleX + 0.5) / N, Y + (SampleY + 0.5) / N};
                    const double Silhouette = Cube.SilhouetteDistance(Point);
                    if (Silhouette < 0) {
                        // A sample outside the die counts as the colour already there, which is
                        // what blends the outline into the background. Line[X] must therefore stay
                        // unwritten until all samples are taken.
                        Sum.Add(Line[X]);
                        continue;
                    }
                    Touched = true;
                    if (Silhouette < Style.OuterEdgeWidth) {
                        Sum.Add(Style.OuterEdge);
                        continue;
                    }
                    // Half the width, since the band extends to both sides of the line.
                    if (Cube.InnerEdgeDistance(Point) < Style.InnerEdgeWidth / 2) {
                        Sum.Add(Style.InnerEdge);
                        continue;
                    }
                    const std::optional<TFacePoint> At = Cube.Locate(Point);
                    // A point that Locate places on no face is coloured as edge, so no gap shows.
                    if (!At) {
                        Sum.Add(Style.InnerEdge);
                        continue;
                    }
                    const auto Face = std::size_t(At->Face);
                    Sum.Add(OnPip(At->U, At->V, PipCentres[Face], PipRadius) ? Style.Pip
                                                                             : FaceColours[Face]);
                }
            }
            if (Touched)
                Line[X] = qRgb(Average(Sum.Red, N * N), Average(Sum.Green, N * N),
                               Average(Sum.Blue, N * N));
        }
    }
}
