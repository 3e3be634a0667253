#pragma once

#include <QWidget>

class QLabel;

namespace framework {

class MistakePanel;

// The place of the list of mistakes in a window whose size stays as it is: it holds the panel,
// and while the panel is hidden it shows a caption that says what appears there, so that the
// room kept for the list never reads as an empty band.
class MistakeListPlace : public QWidget {
  Q_OBJECT

 public:
  MistakeListPlace(MistakePanel* panel, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MistakePanel* panel;
  QLabel* caption;
};

}  // namespace framework
