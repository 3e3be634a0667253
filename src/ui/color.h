#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

// A colour written &HBBGGRR (blue, green, red bytes).
inline QColor bgr(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace ui
