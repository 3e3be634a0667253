#include "ui/fittingscrollarea.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace ui {

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("fittingScrollArea"));
  setFrameShape(QFrame::NoFrame);
  // The area watches its widget, whose size it follows (eventFilter), and leaves it that size.
  setWidgetResizable(false);
  // A routine may pass the focus through several controls before it settles: the area follows
  // where it has settled.
  connect(qApp, &QApplication::focusChanged, this, [this] {
    QTimer::singleShot(0, this, [this] { showFocused(QApplication::focusWidget()); });
  });
}

void FittingScrollArea::setRoom(QSize room) {
  limit = room;
  updateGeometry();
}

QSize FittingScrollArea::sizeHint() const {
  const QWidget* content = widget();
  if (!content) return QScrollArea::sizeHint();
  const int frame = 2 * frameWidth();
  const QSize own = content->sizeHint()
                        .expandedTo(content->minimumSize())
                        .boundedTo(content->maximumSize())
                        .expandedTo(content->size());
  QSize hint = own + QSize(frame, frame);
  if (!limit.isValid()) return hint;
  // A scroll bar takes room across the other way, which may call for the other bar too.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool wide = hint.width() > limit.width();
  const bool tall = hint.height() + (wide ? bar : 0) > limit.height();
  wide = wide || (tall && hint.width() + bar > limit.width());
  if (tall) hint.rwidth() += bar;
  if (wide) hint.rheight() += bar;
  return hint.boundedTo(limit);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::Resize) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::showFocused(QWidget* focused) {
  if (!focused || !widget() || !widget()->isAncestorOf(focused)) return;
  // With room round it, so that what goes with the control (the question over an answer box, say)
  // shows too.
  const int around = std::max(8, viewport()->height() / 5);
  ensureWidgetVisible(focused, around, around);
}

}  // namespace ui
