#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

// A window with a load routine: it runs once per load, after the constructor has built the
// screen model and before the window is first shown.
class Form {
 public:
  virtual ~Form() = default;
  virtual void load() {}
  // Runs when the program unloads the window (not when the learner closes it by its frame).
  virtual void unloading() {}
};

// The program's windows by name. Showing a window that is not loaded builds it and runs its load
// routine; unloading discards the widget and its controls (the window's own variables live in
// state objects outside the widget and keep their values).
class Windows {
 public:
  using Factory = std::function<QWidget*()>;

  static void define(const QString& name, Factory factory);
  static bool isDefined(const QString& name);

  // Loads the window if needed and shows it; nullptr when no window of that name is defined.
  static QWidget* show(const QString& name);
  // The loaded window of that name, or nullptr.
  static QWidget* find(const QString& name);
  static bool isLoaded(const QString& name) { return find(name) != nullptr; }
  // Whether this widget is a window of the registry that is loaded now. An unloaded window
  // lingers until its deletion; a late event there (a button's delayed click) must do nothing.
  static bool isLoaded(const QWidget* window) {
    return window && find(window->objectName()) == window;
  }
  // The window the learner works in: of the loaded windows on the screen, the one shown last.
  // nullptr when none is.
  static QWidget* current();
  // Hides the window at once and deletes it when control returns to the event loop, so that a
  // window may unload itself from inside one of its own handlers. When it was the last window on
  // the screen, the program ends.
  static void unload(QWidget* window);
  static void unload(const QString& name) { unload(find(name)); }
  // Unloads every window (the end of the program, and a clean slate between tests).
  static void unloadAll();
};

// Ends the program at once: no further handler runs.
void endProgram();
// Tests replace the end of the program with a function of their own; empty restores it.
void setEndProgramHook(std::function<void()> hook);

}  // namespace ui
