#include "ui/answerbox.h"

#include <QKeyEvent>
#include <QTimer>

#include "shell/common.h"

namespace ui {

namespace {
// Every answer of the program is a few words long; a pasted flood stops here.
constexpr int longestAnswer = 100;
}  // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(longestAnswer);
  // The key map at hand wherever an answer is typed, capitals included.
  setToolTip(common::keyChart());
  setAccessibleDescription(common::keyChart());
  connect(this, &QLineEdit::textChanged, this, [this] { heldSelection.reset(); });
}

void AnswerBox::holdSelection(int start, int length) {
  heldSelection = std::pair(start, length);
  showHeldSelection();
}

void AnswerBox::caretToEndUnlessHeld() {
  if (heldSelection)
    showHeldSelection();
  else
    end(false);
}

void AnswerBox::showHeldSelection() {
  const auto [start, length] = *heldSelection;
  if (length > 0)
    setSelection(start, length);
  else
    setCursorPosition(start);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
  heldSelection.reset();
  emit keyDown();
  const QString typed = event->text();
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (typed.size() == 1 && !shortcut && !isReadOnly()) {
    QChar key = typed.at(0);
    common::hunkey(key);
    if (key != typed.at(0)) {
      insert(QString(key));
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void AnswerBox::mousePressEvent(QMouseEvent* event) {
  heldSelection.reset();
  QLineEdit::mousePressEvent(event);
  emit clicked();
}

void AnswerBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) emit focusArrived();
  });
}

void AnswerBox::focusOutEvent(QFocusEvent* event) {
  // A message box or another program takes the focus for a while; any other move ends the hold.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    heldSelection.reset();
  QLineEdit::focusOutEvent(event);
}

}  // namespace ui
