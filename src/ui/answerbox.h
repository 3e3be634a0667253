#pragma once

#include <QLineEdit>
#include <optional>
#include <utility>

namespace ui {

// The answer box of every exercise window. Each typed character passes through the Hungarian key
// map before the box inserts it; pasted text is not mapped. A key held with Alt, Ctrl or Meta
// types nothing. The learner's changes of the text are told by QLineEdit::textEdited.
class AnswerBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit AnswerBox(QWidget* parent = nullptr);

  // Selects length characters from start (with length 0, puts the caret at start) and keeps that
  // selection through the focus arrivals that follow, until a key, a click, a change of the text
  // or a move of the focus to another control ends it.
  void holdSelection(int start, int length);

  // The caret step of a focus arrival: the caret after the last character, or the held
  // selection back in place.
  void caretToEndUnlessHeld();

 signals:
  // The box was clicked with the mouse.
  void clicked();
  // The focus arrived in the box. Delivered after the routine that moved the focus has ended.
  void focusArrived();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void showHeldSelection();
  // Emits focusArrived once for the latest arrival of the focus, if it is still here.
  void deliverArrival();

  bool arrivalPending = false;

  std::optional<std::pair<int, int>> heldSelection;  // start and length
};

}  // namespace ui
