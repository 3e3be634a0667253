#include "ui/windows.h"

#include <QApplication>
#include <QList>
#include <algorithm>

namespace ui {

namespace {

// The loaded windows in the order shown, the one shown last at the end; each window once.
QList<QPointer<QWidget>>& shownOrder() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}

void noteShown(QWidget* window) {
  shownOrder().removeIf([window](const auto& entry) { return entry == window || entry.isNull(); });
  shownOrder().append(window);
}

std::function<void()>& endHook() {
  static std::function<void()> hook;
  return hook;
}

// Whether any window of the program is still on the screen; menus and tool tips do not count.
bool anyWindowShown() {
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
  });
}

}  // namespace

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

bool Windows::isLoaded(const QWidget* window) {
  if (!window || !shownOrder().contains(window)) return false;
  // A window that the learner closed by its frame is gone even before its deletion runs.
  return window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QWidget* Windows::current() {
  const QList<QPointer<QWidget>>& windows = shownOrder();
  for (auto window = windows.crbegin(); window != windows.crend(); ++window)
    if (isLoaded(*window) && (*window)->isVisible()) return *window;
  return nullptr;
}

void Windows::unload(QWidget* window) {
  if (!window) return;
  shownOrder().removeIf([window](const auto& entry) { return entry == window || entry.isNull(); });
  if (auto* form = dynamic_cast<Form*>(window)) form->unloading();
  window->hide();
  window->deleteLater();
  // Hiding is no close, so the toolkit does not see the last window go; the program ends here
  // as it does when the learner closes the last window by its frame.
  if (QGuiApplication::quitOnLastWindowClosed() && !anyWindowShown()) QCoreApplication::quit();
}

void Windows::unloadAll() {
  const auto windows = shownOrder();
  for (const auto& window : windows) unload(window.data());
}

void endProgram() {
  if (endHook()) {
    endHook()();
    return;
  }
  QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) {
  endHook() = std::move(hook);
}

}  // namespace ui
