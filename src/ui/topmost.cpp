#include "ui/topmost.h"

#include <QWidget>

namespace ui {

void setTopmost(QWidget* window, bool on) {
  if (!window || isTopmost(window) == on) return;
  const bool visible = window->isVisible();
  const QPoint position = window->pos();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  // Changing a window flag hides the window; show it again where it was.
  if (visible) {
    window->move(position);
    window->show();
  }
}

bool isTopmost(const QWidget* window) {
  return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setHourglass(QWidget* window, bool on) {
  if (!window) return;
  if (on)
    window->setCursor(Qt::WaitCursor);
  else
    window->unsetCursor();
}

}  // namespace ui
