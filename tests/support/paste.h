#pragma once

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ui/answerbox.h"

namespace testsupport {

// What the learner pastes with Ctrl+V in place of the box's text.
inline void paste(ui::AnswerBox* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace testsupport
