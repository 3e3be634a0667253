/*
 * Defines the state that the windows share, fills in its two texts, and centres a window on its
 * screen.
 */
#include "shell/common.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common {

std::optional<int> excode;
QString apptitle;
QString msgwrong;
int aboutflag = 0;

void loadmessages() {
  msgwrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
  apptitle = QStringLiteral("  Zumbó!");
}

void centerform(QWidget* form) {
  if (!form) return;
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = form->frameGeometry().size();
  // A frame 401 wide on a screen 1280 wide gives 439.5, cut to 439; the screen's own left edge is
  // added below.
  const float left = static_cast<float>(area.width() - size.width()) / 2.0f;
  const float top = static_cast<float>(area.height() - size.height()) / 2.0f;
  form->move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

}  // namespace common
