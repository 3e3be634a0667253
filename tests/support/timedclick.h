#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

// A left click in the middle of the widget whose press bears the given event time, the clock by
// which the toolkit tells a double-click.
inline void clickAt(QWidget* widget, quint64 time) {
  const QPointF inside = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(inside);
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  press.setTimestamp(time);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  release.setTimestamp(time + 50);
  QApplication::sendEvent(widget, &release);
}

}  // namespace testsupport
