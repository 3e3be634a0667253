#pragma once

#include <QString>
#include <QWidget>
#include <map>

#include "framework/exercise.h"

class QBoxLayout;
class QPushButton;

namespace framework {

// The row under the caption "Go to exercise:": one button per destination, in the order added.
// A click asks to go to the button's destination; the window decides whether that switches its
// own exercise or leaves it for another window.
class GoToRow : public QWidget {
  Q_OBJECT

 public:
  enum class Heading { above, beside };

  explicit GoToRow(Heading heading, QWidget* parent = nullptr);

  QPushButton* addButton(Exercise destination, const QString& caption);
  QPushButton* addButton(Exercise destination) {
    return addButton(destination, goToCaption(destination));
  }
  // Room between two groups of buttons.
  void addSpacing(int pixels);

  // The button of the destination, or nullptr when the row has none.
  QPushButton* button(Exercise destination) const;
  void enableAll();
  // The destination is the exercise on screen: its button is disabled.
  void markCurrent(Exercise destination);

 signals:
  void goTo(framework::Exercise destination);

 private:
  QBoxLayout* buttonLayout;
  std::map<Exercise, QPushButton*> buttons;
};

}  // namespace framework
