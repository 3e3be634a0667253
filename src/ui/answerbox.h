#pragma once

#include <QLineEdit>

namespace ui {

// The answer box of every exercise window. Each typed character passes through the Hungarian key
// map before the box inserts it; pasted text is not mapped. A key held with Alt, Ctrl or Meta
// types nothing. The learner's changes of the text are told by QLineEdit::textEdited.
class AnswerBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit AnswerBox(QWidget* parent = nullptr);

 signals:
  // The box was clicked with the mouse.
  void clicked();
  // The focus arrived in the box. Delivered after the routine that moved the focus has ended.
  void focusArrived();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace ui
