#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace ui {

// The draws of a program: questions, persons and nouns are picked from one generator, seeded from
// the clock unless a seed is given (tests and benchmarks repeat their draws so).
class Random {
 public:
  Random();
  explicit Random(std::uint32_t seed) : engine(seed) {}

  // A pick from lo to hi with equal chances: the integer part of (hi - lo + 1) * r + lo, with r a
  // uniform number in [0, 1).
  int pick(int lo, int hi);
  // pick as a function, for the routines that draw through one.
  std::function<int(int lo, int hi)> picker() {
    return [this](int lo, int hi) { return pick(lo, hi); };
  }
  // Makes the draws from here on repeat those after the same seed.
  void seed(std::uint32_t value) { engine.seed(value); }

 private:
  std::mt19937 engine;
};

}  // namespace ui
