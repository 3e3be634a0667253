#pragma once

#include <QAbstractButton>
#include <QTimer>

namespace ui {

// A push button with a fixed caption (mnemonic included) and a small animated picture that plays
// while the pointer is over the button or it has the focus. Only its click is used.
class AnimatedButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit AnimatedButton(const QString& caption, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  int frame() const { return currentFrame; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void updateAnimation();

  QTimer animation;
  int currentFrame = 0;
};

}  // namespace ui
