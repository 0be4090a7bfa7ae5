/*
 * Holds the pip patterns and face numbering of a die, and tests points against pips in face
 * coordinates; counts and values outside 1 to 6 throw.
 */
#include "DieLayout.h"

#include <stdexcept>

std::vector<QPointF> PipLayout(int Count, double Inset) {
    // An Inset of 0.25 puts the outer pips at 0.25 and 0.75, so every layout is symmetric about
    // the middle.
    const double Low = Inset;
    const double High = 1 - Inset;
    const QPointF Middle{0.5, 0.5};
    switch (Count) {
    case 1:
        return {Middle};
    case 2:
        return {{Low, Low}, {High, High}};
    case 3:
        return {{Low, Low}, Middle, {High, High}};
    case 4:
        return {{Low, Low}, {High, Low}, {Low, High}, {High, High}};
    case 5:
        return {{Low, Low}, {High, Low}, Middle, {Low, High}, {High, High}};
    case 6:
        return {{Low, Low}, {High, Low}, {Low, 0.5}, {High, 0.5}, {Low, High}, {High, High}};
    default:
        throw std::invalid_argument("a die face shows 1 to 6 pips");
    }
}

bool OnPip(double U, double V, const std::vector<QPointF> &Centres, double Radius) {
    for (QPointF Centre : Centres) {
        const double Across = U - Centre.x();
        const double Down = V - Centre.y();
        // Comparing squares needs no root, and a point exactly on the rim counts as on the pip.
        if (Across * Across + Down * Down <= Radius * Radius)
            return true;
    }
    return false;
}

std::array<int, 3> VisibleFaces(int Value) {
    // Each row is a corner of one real die, whose opposite faces add up to
    // seven, so the six pictures agree with each other.
    static constexpr std::array<std::array<int, 3>, 6> Faces{{
        {1, 3, 5},
        {2, 1, 4},
        {3, 2, 6},
        {4, 6, 2},
        {5, 4, 1},
        {6, 5, 3},
    }};
    // The check must precede the lookup, which has no bounds check; 3 reads row 2, giving top 3,
    // left 2, right 6.
    if (Value < 1 || Value > 6)
        throw std::invalid_argument("a die shows 1 to 6");
    return Faces[std::size_t(Value - 1)];
}
