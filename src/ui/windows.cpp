#include "ui/windows.h"

#include <QApplication>
#include <algorithm>

namespace ui {

namespace {

// Whether any window of the program is still on the screen; menus and tool tips do not count.
bool anyWindowShown() {
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
  });
}

}  // namespace

void Windows::forget(const QWidget* window) {
  shownOrder.removeIf([window](const auto& entry) { return entry == window || entry.isNull(); });
}

void Windows::noteShown(QWidget* window) {
  forget(window);
  shownOrder.append(window);
}

void Windows::open(QWidget* window) {
  if (!window) return;
  window->setAttribute(Qt::WA_DeleteOnClose);
  noteShown(window);
  if (auto* form = dynamic_cast<Form*>(window)) form->load();
  window->show();
  window->activateWindow();
  // The load routine may have shown other windows; this one was shown last.
  noteShown(window);
}

void Windows::bringUp(QWidget* window) {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
  noteShown(window);
}

bool Windows::isLoaded(const QWidget* window) const {
  if (!window || !shownOrder.contains(window)) return false;
  // A window that the learner closed by its frame is gone even before its deletion runs.
  return window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QWidget* Windows::current() const {
  for (auto window = shownOrder.crbegin(); window != shownOrder.crend(); ++window)
    if (isLoaded(*window) && (*window)->isVisible()) return *window;
  return nullptr;
}

void Windows::unload(QWidget* window) {
  if (!window) return;
  forget(window);
  if (auto* form = dynamic_cast<Form*>(window)) form->unloading();
  window->hide();
  window->deleteLater();
  // Hiding is no close, so the toolkit does not see the last window go; the program ends here
  // as it does when the learner closes the last window by its frame.
  if (QGuiApplication::quitOnLastWindowClosed() && !anyWindowShown()) QCoreApplication::quit();
}

void Windows::unloadAll() {
  const auto windows = shownOrder;
  for (const auto& window : windows) unload(window.data());
}

}  // namespace ui
