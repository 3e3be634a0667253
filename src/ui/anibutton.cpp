/*
 * Draws a button as a bevel with a picture on the left and a bold caption beside it. A timer steps
 * the picture's frame number and asks for a repaint. Pointer and focus events go to the base class
 * first and then to one shared check, which starts the timer or goes back to the first frame.
 */
#include "ui/anibutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "ui/pictures.h"

namespace ui {

namespace {
constexpr int pictureSize = 32;
constexpr int framePeriodMs = 250;
}  // namespace

AnimatedButton::AnimatedButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  animation.setInterval(framePeriodMs);
  connect(&animation, &QTimer::timeout, this, [this] {
    currentFrame = (currentFrame + 1) % launchFrameCount;
    update();
  });
}

QSize AnimatedButton::sizeHint() const {
  // The width comes from a sample caption, not from text(), so buttons with the same font are
  // equally wide. The height is 32 + 14 = 46, which leaves the 7 pixels above and below the
  // picture that paintEvent cuts off.
  const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("1a-f")) + 16;
  return {pictureSize + textWidth + 20, pictureSize + 14};
}

void AnimatedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.features = QStyleOptionButton::None;
  if (isDown())
    option.state |= QStyle::State_Sunken;
  else
    option.state |= QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

  const QRect area = rect().adjusted(7, 7, -7, -7);
  // Picture and caption move together by one pixel while the button is down.
  const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
  const QRect pictureArea(area.topLeft() + shift, QSize(pictureSize, pictureSize));
  painter.drawPixmap(pictureArea, launchFrame(currentFrame, pictureSize, devicePixelRatioF()));
  QRect textArea = area.adjusted(pictureSize + 6, 0, 0, 0).translated(shift);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void AnimatedButton::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, as Space does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void AnimatedButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  updateAnimation();
}

void AnimatedButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  updateAnimation();
}

void AnimatedButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  updateAnimation();
}

void AnimatedButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  updateAnimation();
}

// Pointer and focus are both asked again, since losing one may leave the other: a focused button
// keeps playing when the pointer leaves.
void AnimatedButton::updateAnimation() {
  if (underMouse() || hasFocus()) {
    // Starting a running timer would begin its 250 ms anew and delay the next frame.
    if (!animation.isActive()) animation.start();
  } else {
    animation.stop();
    currentFrame = 0;
    update();
  }
}

}  // namespace ui
