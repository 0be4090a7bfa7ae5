#pragma once
#include <cstdint>

// The process-wide pseudo-random generator. Main thread only.

// Reseeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value, so a sequence can be replayed.
void RandSeed(std::uint32_t Seed);
// A draw uniform over 0 .. Range - 1; Range must be at least 1.
int Random(int Range);
