#include "ui/answerbox.h"

#include <QKeyEvent>
#include <QTimer>

#include "shell/common.h"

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
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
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
  QLineEdit::mousePressEvent(event);
  emit clicked();
}

void AnswerBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) emit focusArrived();
  });
}

}  // namespace ui
