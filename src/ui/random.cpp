#include "ui/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace ui {

namespace {

std::mt19937& generator() {
  static std::mt19937 engine(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return engine;
}

// A uniform number in [0, 1).
double uniformFraction() {
  return std::generate_canonical<double, 32>(generator()) * (1.0 - 1e-12);
}

}  // namespace

int pick(int lo, int hi) {
  return static_cast<int>(std::floor(static_cast<double>(hi - lo + 1) * uniformFraction() + lo));
}

void seedRandom(std::uint32_t seed) {
  generator().seed(seed);
}

}  // namespace ui
