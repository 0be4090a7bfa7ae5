/*
 * Splits a picture into patches of touching pixels by flood fill, and a line of marks into runs. A
 * row-by-row scan starts a fill at each belonging pixel not yet seen; one bit per pixel, shared by
 * the scan and its fills, keeps a pixel out of two patches. Each filled patch is then sorted and
 * measured before it joins the result.
 */
#include "Pixels.h"

#include <QtCore/QBitArray>
#include <QtGui/QImage>

#include <algorithm>

namespace Pixels {

namespace {

// The pixels reached from Start through neighbours that belong, and the
// colours of those that do not.
TPatch Grow(const QImage &Picture, const std::function<bool(QRgb)> &Belongs, int Start,
            QBitArray &Seen) {
    const int W = Picture.width(), H = Picture.height();
    TPatch Patch;
    QList<int> Pending{Start};
    Seen.setBit(Start);
    while (!Pending.isEmpty()) {
        const int P = Pending.takeLast();
        const int X = P % W, Y = P / W;
        Patch.Points.append({X, Y});
        for (int Dy = -1; Dy <= 1; ++Dy) {
            for (int Dx = -1; Dx <= 1; ++Dx) {
                const int Nx = X + Dx, Ny = Y + Dy;
                if (Nx < 0 || Ny < 0 || Nx >= W || Ny >= H)
                    continue;
                const QRgb Colour = Picture.pixel(Nx, Ny);
                const int N = Ny * W + Nx;
                if (!Belongs(Colour)) {
                    // Neighbours beyond the picture's edge were skipped above, so a patch at the
                    // edge gains no colour from there.
                    Patch.Around.insert(Colour);
                } else if (!Seen.testBit(N)) {
                    // Marked when queued, not when visited; otherwise several neighbours could
                    // queue the same pixel and Points would hold it twice.
                    Seen.setBit(N);
                    Pending.append(N);
                }
            }
        }
    }
    return Patch;
}

void Measure(TPatch &Patch) {
    // The fill takes pixels last in, first out, so Points arrive in no useful order.
    std::sort(Patch.Points.begin(), Patch.Points.end(),
              [](QPoint A, QPoint B) { return A.y() != B.y() ? A.y() < B.y() : A.x() < B.x(); });
    QPointF Sum;
    for (QPoint P : Patch.Points) {
        Patch.Bounds |= QRect(P, QSize(1, 1));
        Sum += QPointF(P) + QPointF(0.5, 0.5);
    }
    // Never divides by zero, as a patch holds at least its start pixel. A lone pixel at (3, 5) has
    // its centre at (3.5, 5.5).
    Patch.Centre = Sum / Patch.Points.size();
}

} // namespace

QList<TPatch> Patches(const QImage &Picture, const std::function<bool(QRgb)> &Belongs) {
    const int W = Picture.width(), H = Picture.height();
    QBitArray Seen(qsizetype(W) * H);
    QList<TPatch> Found;
    for (int Start = 0; Start < W * H; ++Start) {
        if (Seen.testBit(Start) || !Belongs(Picture.pixel(Start % W, Start / W)))
            continue;
        TPatch Patch = Grow(Picture, Belongs, Start, Seen);
        Measure(Patch);
        Found.append(Patch);
    }
    return Found;
}

QList<QPair<int, int>> Runs(const QList<bool> &Marks) {
    QList<QPair<int, int>> Found;
    for (int I = 0; I < Marks.size(); ++I) {
        if (!Marks[I])
            continue;
        // Marks true, true, false, true give (0, 1) and (3, 3).
        if (!Found.isEmpty() && Found.last().second == I - 1)
            Found.last().second = I;
        else
            Found.append({I, I});
    }
    return Found;
}

} // namespace Pixels
