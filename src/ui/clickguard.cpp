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
    guarded = window;
    openingPress = lastPress;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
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
