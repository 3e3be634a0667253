/*
 * Builds an empty maximised window in one grey and registers its factory as "hatter".
 */
#include "shell/hatter.h"

#include "ui/color.h"
#include "ui/pictures.h"
#include "ui/windows.h"

namespace shell {

Hatter::Hatter() {
  setWindowTitle(QStringLiteral("   Z U M B Ó  !"));
  setWindowIcon(ui::programIcon());
  QPalette light = palette();
  // The three bytes are equal, so their order does not matter.
  light.setColor(QPalette::Window, ui::bgr(0xE0E0E0));
  setPalette(light);
  setAutoFillBackground(true);
  setWindowState(Qt::WindowMaximized);
}

void registerHatter() {
  ui::Windows::define(QStringLiteral("hatter"), [] { return new Hatter; });
}

}  // namespace shell
