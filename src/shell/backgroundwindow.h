#pragma once

#include <QWidget>

namespace shell {

// The light grey background window that stays maximised behind the chooser and the exercises.
// On X11 the server fills it with its colour, so that the program keeps no screen-sized back
// buffer for a window that shows one colour (5 MiB at 1280 by 1024); elsewhere Qt paints it.
class BackgroundWindow : public QWidget {
  Q_OBJECT

 public:
  BackgroundWindow();

  QPaintEngine* paintEngine() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool paintedByServer = false;
};

}  // namespace shell
