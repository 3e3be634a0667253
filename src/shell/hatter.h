#pragma once

#include <QWidget>

namespace shell {

// The light grey background window that stays maximised behind the chooser and the exercises.
class Hatter : public QWidget {
  Q_OBJECT

 public:
  Hatter();
};

// Defines the window "hatter".
void registerHatter();

}  // namespace shell
