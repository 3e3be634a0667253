#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void centerOnScreen(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size();
  const float left = static_cast<float>(area.width() - size.width()) / 2.0f;
  const float top = static_cast<float>(area.height() - size.height()) / 2.0f;
  window->move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

}  // namespace ui
