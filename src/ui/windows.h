#pragma once

#include <QPointer>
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

// The program's loaded windows, whatever their kind; the program keeps its own typed pointer to
// each window it opens. Opening a window runs its load routine; unloading discards the widget and
// its controls (the window's own variables live in state objects outside the widget and keep
// their values).
class Windows {
 public:
  // Takes a window just built: it is deleted when closed, its load routine runs, then it is shown
  // and activated.
  static void open(QWidget* window);
  // Shows a loaded window again, raised and activated.
  static void bringUp(QWidget* window);
  // Whether this widget is a window opened here that is loaded now. An unloaded window lingers
  // until its deletion, and a window closed by its frame is gone at once; a late event there (a
  // button's delayed click) must do nothing.
  static bool isLoaded(const QWidget* window);
  // The window the learner works in: of the loaded windows on the screen, the one shown last.
  // nullptr when none is.
  static QWidget* current();
  // Hides the window at once and deletes it when control returns to the event loop, so that a
  // window may unload itself from inside one of its own handlers. When it was the last window on
  // the screen, the program ends.
  static void unload(QWidget* window);
  // Unloads every window (the end of the program, and a clean slate between tests).
  static void unloadAll();
};

// The window when it is loaded, else nullptr.
template <class Window>
Window* ifLoaded(const QPointer<Window>& window) {
  return Windows::isLoaded(window.data()) ? window.data() : nullptr;
}

// Ends the program at once: no further handler runs.
void endProgram();
// Tests replace the end of the program with a function of their own; empty restores it.
void setEndProgramHook(std::function<void()> hook);

}  // namespace ui
