#include "ui/panel3d.h"

#include <QPainter>

namespace ui {

Panel3D::Panel3D(const QString& caption, QWidget* parent) : QFrame(parent), text(caption) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  // The caption is painted here, so the toolkit cannot know it: name the panel after it.
  setAccessibleName(caption);
}

QSize Panel3D::sizeHint() const {
  if (text.isEmpty()) return QFrame::sizeHint();
  const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text);
  return textSize + QSize(24, 14);
}

void Panel3D::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (text.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, text);
}

}  // namespace ui
