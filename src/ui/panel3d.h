#pragma once

#include <QFrame>

namespace ui {

// A raised three-dimensional panel with an optional centred caption, which is also its accessible
// name; it may hold other controls.
class Panel3D : public QFrame {
  Q_OBJECT

 public:
  explicit Panel3D(const QString& caption = {}, QWidget* parent = nullptr);

  QString caption() const { return text; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QString text;
};

}  // namespace ui
