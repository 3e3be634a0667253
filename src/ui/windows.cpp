#include "ui/windows.h"

#include <QApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace ui {

namespace {

QHash<QString, Windows::Factory>& factories() {
  static QHash<QString, Windows::Factory> table;
  return table;
}

QHash<QString, QPointer<QWidget>>& loaded() {
  static QHash<QString, QPointer<QWidget>> table;
  return table;
}

// Names of the windows shown so far, the one shown last at the end; each name once.
QStringList& shownOrder() {
  static QStringList names;
  return names;
}

void noteShown(const QString& name) {
  shownOrder().removeOne(name);
  shownOrder().append(name);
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

void Windows::define(const QString& name, Factory factory) {
  factories().insert(name, std::move(factory));
}

bool Windows::isDefined(const QString& name) {
  return factories().contains(name);
}

QWidget* Windows::show(const QString& name) {
  if (QWidget* window = find(name)) {
    window->show();
    window->raise();
    window->activateWindow();
    noteShown(name);
    return window;
  }
  const auto factory = factories().constFind(name);
  if (factory == factories().constEnd() || !*factory) return nullptr;
  QWidget* window = (*factory)();
  if (!window) return nullptr;
  window->setObjectName(name);
  window->setAttribute(Qt::WA_DeleteOnClose);
  loaded().insert(name, window);
  if (auto* form = dynamic_cast<Form*>(window)) form->load();
  window->show();
  window->activateWindow();
  noteShown(name);
  return window;
}

QWidget* Windows::find(const QString& name) {
  const auto it = loaded().constFind(name);
  if (it == loaded().constEnd() || it->isNull()) return nullptr;
  QWidget* window = it->data();
  // A window that the learner closed by its frame is gone even before its deletion runs.
  if (!window->isVisible() && window->testAttribute(Qt::WA_WState_ExplicitShowHide)) return nullptr;
  return window;
}

QWidget* Windows::current() {
  const QStringList& names = shownOrder();
  for (auto name = names.crbegin(); name != names.crend(); ++name) {
    QWidget* window = find(*name);
    if (window && window->isVisible()) return window;
  }
  return nullptr;
}

void Windows::unload(QWidget* window) {
  if (!window) return;
  loaded().removeIf(
      [window](const auto& entry) { return entry->data() == window || entry->isNull(); });
  if (auto* form = dynamic_cast<Form*>(window)) form->unloading();
  window->hide();
  window->deleteLater();
  // Hiding is no close, so the toolkit does not see the last window go; the program ends here
  // as it does when the learner closes the last window by its frame.
  if (QGuiApplication::quitOnLastWindowClosed() && !anyWindowShown()) QCoreApplication::quit();
}

void Windows::unloadAll() {
  const auto windows = loaded().values();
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
