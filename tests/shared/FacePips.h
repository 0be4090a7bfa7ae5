#pragma once
#include <array>

// The pips on the top, left and right faces of each of the six face
// pictures: each row a corner of one real die, whose opposite faces add up
// to seven. The drawing library holds the same table; the tests state it
// again rather than read it from there, so that a slip in the drawing's
// table fails them instead of passing into what they expect.
inline constexpr std::array<std::array<int, 3>, 6> PipsOfEachFace{{
    {1, 3, 5},
    {2, 1, 4},
    {3, 2, 6},
    {4, 6, 2},
    {5, 4, 1},
    {6, 5, 3},
}};
