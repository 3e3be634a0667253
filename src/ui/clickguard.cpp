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
  static constexpr QLatin1StringView name{"zumboPressWatch"};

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

// The application object owns the watch: it lives as long as the events that it watches.
PressWatch* pressWatch() {
  if (!qApp) return nullptr;
  return dynamic_cast<PressWatch*>(
      qApp->findChild<QObject*>(PressWatch::name, Qt::FindDirectChildrenOnly));
}

}  // namespace

void watchMousePresses() {
  if (!qApp || pressWatch()) return;
  auto* watch = new PressWatch;
  watch->setObjectName(PressWatch::name);
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
}

void ignoreSecondClickOfOpening(QWidget* window) {
  if (PressWatch* watch = pressWatch()) watch->guard(window);
}

}  // namespace ui
