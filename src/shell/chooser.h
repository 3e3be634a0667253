#pragma once

#include <QWidget>

#include "ui/windows.h"

class QGridLayout;

namespace shell {

// The chooser: five launch buttons, one per exercise, the Help menu and "&End".
class Chooser : public QWidget, public ui::Form {
  Q_OBJECT

 public:
  Chooser();
  void load() override;

 private:
  QGridLayout* buildLaunchGrid();
};

// Defines the window "chooser".
void registerChooser();

}  // namespace shell
