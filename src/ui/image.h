#pragma once

#include <QLabel>

namespace ui {

// A picture control: shows its picture stretched to its size and reports clicks. A window that
// lets it take the focus by Tab gets a focus frame on it, and Space or Enter click it.
class Image : public QLabel {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent = nullptr) : QLabel(parent) { setScaledContents(true); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
