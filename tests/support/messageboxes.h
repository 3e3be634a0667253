#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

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

}  // namespace testsupport
