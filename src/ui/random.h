#pragma once

#include <cstdint>

namespace ui {

// A pick from lo to hi with equal chances: the integer part of (hi - lo + 1) * r + lo, with r a
// uniform number in [0, 1) from the program's one generator (seeded once from the clock).
int pick(int lo, int hi);

// Makes the draws repeatable (tests, benchmarks).
void seedRandom(std::uint32_t seed);

}  // namespace ui
