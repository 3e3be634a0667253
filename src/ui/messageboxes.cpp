#include "ui/messageboxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "ui/placement.h"

namespace ui {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::critical:
      return QMessageBox::Critical;
    case MessageIcon::warning:
      return QMessageBox::Warning;
    case MessageIcon::information:
      break;
  }
  return QMessageBox::Information;
}

// A message box that fits its screen: a text too long for it scrolls.
class FittingMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    // The box takes the size of its text here, as it shows.
    QMessageBox::showEvent(event);
    if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      fitTextOnScreen(this, text);
  }
};

}  // namespace

void MessageBoxes::show(const QString& prompt, MessageIcon icon, const QString& title) const {
  if (boxReplacement) {
    boxReplacement(prompt, icon, title);
    return;
  }
  FittingMessageBox box(iconOf(icon), title, prompt, QMessageBox::Ok, QApplication::activeWindow());
  // The program's windows stay above all others; the box must not hide behind them.
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

void MessageBoxes::beep() const {
  if (beepReplaced) {
    beepReplaced();
    return;
  }
  QApplication::beep();
}

void MessageBoxes::replace(Replacement box, std::function<void()> beepReplacement) {
  boxReplacement = std::move(box);
  beepReplaced = std::move(beepReplacement);
}

}  // namespace ui
