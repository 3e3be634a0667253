#pragma once

#include <QWidget>

#include "framework/exercise.h"
#include "ui/windows.h"

class QGridLayout;

namespace shell {

// The chooser: five launch buttons, one per exercise, the Help menu and "&End". Its commands
// are requests that the program carries out.
class Chooser : public QWidget, public ui::Form {
  Q_OBJECT

 public:
  Chooser();
  void load() override;

 signals:
  // A launch button asks for its exercise in place of the chooser.
  void exerciseRequested(framework::Exercise exercise);
  // "&About..." asks for the About window in information mode.
  void aboutRequested();
  // "&End" asks to end the program.
  void endRequested();

 private:
  QGridLayout* buildLaunchGrid();
};

}  // namespace shell
