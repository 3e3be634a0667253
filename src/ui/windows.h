#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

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

// The program's loaded windows, whatever their kind; the program owns one registry and keeps its
// own typed pointer to each window it opens. Opening a window runs its load routine; unloading
// discards the widget and its controls (the window's own variables live in state objects outside
// the widget and keep their values).
class Windows {
 public:
  Windows() = default;
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  // Takes a window just built: it is deleted when closed, its load routine runs, then it is shown
  // and activated.
  void open(QWidget* window);
  // Shows a loaded window again, raised and activated.
  void bringUp(QWidget* window);
  // Whether this widget is a window opened here that is loaded now. An unloaded window lingers
  // until its deletion, and a window closed by its frame is gone at once; a late event there (a
  // button's delayed click) must do nothing.
  bool isLoaded(const QWidget* window) const;
  // The window when it is loaded, else nullptr.
  template <class Window>
  Window* ifLoaded(const QPointer<Window>& window) const {
    return isLoaded(window.data()) ? window.data() : nullptr;
  }
  // The window the learner works in: of the loaded windows on the screen, the one shown last.
  // nullptr when none is.
  QWidget* current() const;
  // Hides the window at once and deletes it when control returns to the event loop, so that a
  // window may unload itself from inside one of its own handlers. When it was the last window on
  // the screen, the program ends.
  void unload(QWidget* window);
  // Unloads every window: a clean slate between tests and between rounds of a benchmark.
  void unloadAll();

 private:
  void noteShown(QWidget* window);
  void forget(const QWidget* window);

  // The loaded windows in the order shown, the one shown last at the end; each window once.
  QList<QPointer<QWidget>> shownOrder;
};

}  // namespace ui
