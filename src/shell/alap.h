#pragma once

#include <QWidget>

#include "ui/windows.h"

namespace shell {

// The chooser: five launch buttons, one per exercise, the Help menu and "&End".
class Alap : public QWidget, public ui::Form {
  Q_OBJECT

 public:
  Alap();
  void load() override;
};

// Defines the window "alap".
void registerAlap();

}  // namespace shell
