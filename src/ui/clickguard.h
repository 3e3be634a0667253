#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace ui {

// Keeps the second click of a double-click that opened a window from landing in it. It sees the
// program's input once watch() has installed it on the application; the program owns one.
class ClickGuard : public QObject {
  Q_OBJECT

 public:
  // Starts watching the application's mouse presses and keys; called once at start-up.
  void watch();

  // When a click opened the window (the last input before it was the mouse's), a mouse press in
  // the window that comes within the double-click interval of that click does nothing from now
  // on: the second click of a double-click on the button that opened the window must not land on
  // one of its controls. A window that a key opened takes every click. The keyboard is not
  // affected.
  void ignoreSecondClickOfOpening(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isSecondClickOfOpening(const QWidget* widget, quint64 time) const;

  // Times are the events' own timestamps in ms, the clock by which the toolkit tells a
  // double-click.
  bool lastInputByMouse = false;
  std::optional<quint64> lastPress;
  QPointer<QWidget> guarded;
  std::optional<quint64> openingPress;
};

}  // namespace ui
