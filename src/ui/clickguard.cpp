/*
 * Watches the application's events to know whether a key or the mouse came last, and when the last
 * press that got through was made. A window opened by a click takes over that time as its opening
 * press. Presses in it are then swallowed until the double-click interval has passed.
 */
#include "ui/clickguard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace ui {

void ClickGuard::watch() {
  qApp->installEventFilter(this);
}

void ClickGuard::ignoreSecondClickOfOpening(QWidget* window) {
  // A window that a key opened never got a second click of its opening.
  if (!lastInputByMouse) return;
  guarded = window;
  openingPress = lastPress;
}

bool ClickGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
      lastInputByMouse = false;
      return false;
    case QEvent::MouseButtonRelease:
      lastInputByMouse = true;
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  lastInputByMouse = true;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
  if (isSecondClickOfOpening(widget, time)) return true;
  lastPress = time;
  return false;
}

bool ClickGuard::isSecondClickOfOpening(const QWidget* widget, quint64 time) const {
  // The times are unsigned, so an earlier press must be ruled out before subtracting. With an
  // interval of 400 and an opening press at 1000, 1399 is swallowed and 1400 passes.
  if (!guarded || widget->window() != guarded || !openingPress || time < *openingPress)
    return false;
  const auto interval =
      static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  return time - *openingPress < interval;
}

}  // namespace ui
