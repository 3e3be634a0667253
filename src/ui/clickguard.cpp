#include "ui/clickguard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <optional>

namespace ui {

namespace {

// Times are the events' own timestamps in ms, the clock by which the toolkit tells a double-click.
class PressWatch : public QObject {
 public:
  void guard(QWidget* window) {
    // A window that a key opened never got a second click of its opening.
    if (!lastInputByMouse) return;
    guarded = window;
    openingPress = lastPress;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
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

 private:
  bool isSecondClickOfOpening(const QWidget* widget, quint64 time) const {
    if (!guarded || widget->window() != guarded || !openingPress || time < *openingPress)
      return false;
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return time - *openingPress < interval;
  }

  bool lastInputByMouse = false;
  std::optional<quint64> lastPress;
  QPointer<QWidget> guarded;
  std::optional<quint64> openingPress;
};

PressWatch* pressWatch = nullptr;

}  // namespace

void watchMousePresses() {
  if (pressWatch) return;
  pressWatch = new PressWatch;
  pressWatch->setParent(qApp);
  qApp->installEventFilter(pressWatch);
}

void ignoreSecondClickOfOpening(QWidget* window) {
  if (pressWatch) pressWatch->guard(window);
}

}  // namespace ui
