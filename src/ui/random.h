#pragma once

#include <cstdint>

namespace ui {

// A uniform number in [0, 1) from the program's one generator (seeded once from the clock).
double rnd();

// A pick from lo to hi with equal chances: the integer part of (hi - lo + 1) * rnd() + lo.
int pick(int lo, int hi);

// Makes the draws repeatable (tests, benchmarks).
void seedRandom(std::uint32_t seed);

}  // namespace ui
