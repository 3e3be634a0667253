#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "support/recorder.h"

namespace testsupport {

// Real message boxes, each closed by its OK button as soon as it is up; their texts in order.
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown.append(box->text());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer.start();
  }
  QStringList shown;

 private:
  QTimer timer;
};

// Presses Enter in the answer box for a wrong answer, whose message is the given one. With
// realBox the message box really opens (the recorder is set aside while it shows, then renewed)
// and the window gets its activation back, as a window manager gives it; otherwise the recorder
// must hold the message and one beep. Callers check QTest::currentTestFailed() afterwards.
inline void enterWrongAnswer(QWidget* window, QWidget* box, std::unique_ptr<Recorder>& recorder,
                             bool realBox, const QString& message) {
  std::optional<MessageBoxCloser> closer;
  ui::MessageBoxes& messageBoxes = recorder->messageBoxes();
  if (realBox) {
    recorder.reset();
    closer.emplace();
  }
  QTest::keyClick(box, Qt::Key_Return);
  if (realBox) {
    QTRY_COMPARE(closer->shown, QStringList{message});
    // The offscreen platform does not give the activation back by itself.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    recorder = std::make_unique<Recorder>(messageBoxes);
  } else {
    QCOMPARE(recorder->last().prompt, message);
    QCOMPARE(recorder->beeps, 1);
  }
}

}  // namespace testsupport
