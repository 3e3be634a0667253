/*
 * Scales a draw from the clock-seeded engine to an inclusive integer range.
 */
#include "ui/random.h"

#include <chrono>
#include <cmath>

namespace ui {

Random::Random()
    : engine(
          static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

int Random::pick(int lo, int hi) {
  // A uniform number in [0, 1).
  const double fraction = std::generate_canonical<double, 32>(engine) * (1.0 - 1e-12);
  // Floor keeps negative ranges even: pick(-3, -1) at 0.5 gives -1.5, hence -2, where the cast
  // alone gives -1.
  return static_cast<int>(std::floor(static_cast<double>(hi - lo + 1) * fraction + lo));
}

}  // namespace ui
