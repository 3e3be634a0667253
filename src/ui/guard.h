#pragma once

#include <utility>

namespace ui {

// Runs one event routine; a failure inside it ends the routine quietly and the program goes on.
template <typename Routine>
void guarded(Routine&& routine) noexcept {
  try {
    std::forward<Routine>(routine)();
  } catch (...) {
  }
}

}  // namespace ui
