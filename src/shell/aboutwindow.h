#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "ui/windows.h"

class QLabel;
class QPushButton;

namespace ui {
class Image;
class MessageBoxes;
class Panel3D;
}  // namespace ui

namespace shell {

// The mode the About window opens in: start-up mode until it has been closed once, information
// mode afterwards.
enum class AboutMode { StartUp, Information };

// The About window. At start-up it shows for a moment with an hourglass and no way to close it,
// then asks for the chooser (start-up mode); from the chooser's Help menu it is an ordinary About
// window with an OK button (information mode). A small picture animates in both modes.
class AboutWindow : public QWidget, public ui::Form {
  Q_OBJECT

 public:
  // The window opens in the mode given and sets it to information mode when it is unloaded; the
  // mode outlives the window, and so do the message boxes that show the information text.
  AboutWindow(AboutMode& mode, const ui::MessageBoxes& messageBoxes);

  void load() override;
  void unloading() override;

  // What "&About..." of the chooser does to the window, whether it was open or not.
  void informationMode();

  // The information text shown by a click on the book.
  static QString informationText();

  int animationFrame() const { return frame; }

 signals:
  // The start-up mode ends: the chooser is to take this window's place.
  void startupEnded();
  // OK was pressed: the window is to go.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPanel();
  void setUpPictures();
  void connectCommands();
  void showNextFrame();

  AboutMode& mode;
  const ui::MessageBoxes& messages;
  ui::Panel3D* panel;
  ui::Image* logo;  // shows the current frame of the animation
  ui::Image* book;  // a click shows the information text
  QPushButton* okButton;
  std::array<QPixmap, 3> frames;
  int frame = 0;
  QTimer startupTimer;    // ends the start-up mode
  QTimer animationTimer;  // steps the animation
};

}  // namespace shell
