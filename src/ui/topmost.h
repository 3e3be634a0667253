#pragma once

class QWidget;

namespace ui {

// Keeps the window above all other windows, or releases it.
void setTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);

// The hourglass pointer over the window, or the default arrow.
void setHourglass(QWidget* window, bool on);

}  // namespace ui
