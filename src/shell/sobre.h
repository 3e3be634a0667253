#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "ui/windows.h"

class QLabel;
class QPushButton;

namespace ui {
class Image;
class Panel3D;
}  // namespace ui

namespace shell {

// The mode the About window opens in: start-up mode until it has been closed once, information
// mode afterwards.
enum class AboutMode { StartUp, Information };
extern AboutMode aboutMode;

// The About window. At start-up it shows for a moment with an hourglass and no way to close it,
// then opens the chooser (start-up mode); from the chooser's Help menu it is an ordinary About
// window with an OK button (information mode). A small picture animates in both modes.
class Sobre : public QWidget, public ui::Form {
  Q_OBJECT

 public:
  Sobre();

  void load() override;
  void unloading() override;

  // What "&About..." of the chooser does to the window, whether it was open or not.
  void informationMode();

  // The information text shown by a click on the book.
  static QString informationText();

  int animationFrame() const { return frame; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void timer1Tick();
  void timer2Tick();

  ui::Panel3D* SSPanel1;
  ui::Image* Image1;
  ui::Image* Image2;
  QPushButton* Command1;
  std::array<QPixmap, 3> frames;  // the pictures of Image3, Image4 and Image5
  int frame = 0;
  QTimer Timer1;
  QTimer Timer2;
};

// Defines the window "sobre".
void registerSobre();

}  // namespace shell
