#include "ui/answerbox.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "keymap/keymap.h"

namespace ui {

namespace {
// Every answer of the program is a few words long; a pasted flood stops here.
constexpr int longestAnswer = 100;

bool isCommandKey(const QKeyEvent* event) {
  return event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}
}  // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(longestAnswer);
  // The key map at hand wherever an answer is typed, capitals included.
  setToolTip(keymap::chart());
  setAccessibleDescription(keymap::chart());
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
  if (isCommandKey(event)) {
    // A key with Alt, Ctrl or Meta never types: the box sees it without its text, so that its
    // editing shortcuts (select all, copy, paste, undo, word moves) still work.
    QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&command);
    event->setAccepted(command.isAccepted());
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && !isReadOnly()) {
    const QChar key = keymap::mapKey(typed.at(0));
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
  arrivalPending = true;
  QTimer::singleShot(0, this, [this] { deliverArrival(); });
}

void AnswerBox::deliverArrival() {
  if (!arrivalPending) return;
  arrivalPending = false;
  if (hasFocus()) emit focusArrived();
}

void AnswerBox::contextMenuEvent(QContextMenuEvent* event) {
  // A right click that brings the focus here opens the edit menu before the arrival would run:
  // the arrival goes first, so that whatever it does (judging the box that was left, with its
  // message) is over before the menu opens, and the menu opens only if the focus stayed here.
  const QPointer<AnswerBox> self(this);
  deliverArrival();
  if (!self) return;
  if (!hasFocus()) {
    event->accept();
    return;
  }
  QLineEdit::contextMenuEvent(event);
}

void AnswerBox::focusOutEvent(QFocusEvent* event) {
  // A message box or another program takes the focus for a while; any other move ends the hold.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    heldSelection.reset();
  QLineEdit::focusOutEvent(event);
}

}  // namespace ui
