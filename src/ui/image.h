#pragma once

#include <QLabel>

namespace ui {

// A picture control: shows its picture stretched to its size and reports clicks.
class Image : public QLabel {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent = nullptr) : QLabel(parent) { setScaledContents(true); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
