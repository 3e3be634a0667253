#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {

class MistakeLog;

// Shown at the end of a run: what the learner typed wrong in it, most-missed first, in a read-only
// box whose text can be selected and copied, with the command that practises those questions
// again. Hidden while a run goes and after a run without mistakes.
class MistakePanel : public QWidget {
  Q_OBJECT

 public:
  explicit MistakePanel(QWidget* parent);

  // Shows the log's list and the practise command, or hides the panel when the log is empty.
  void showLog(const MistakeLog& log);
  void clearAndHide();

  QPushButton* practiseButton() const { return practise; }

 signals:
  void practiseRequested();

 private:
  QLabel* heading;
  QPlainTextEdit* list;
  QPushButton* copy;
  QPushButton* practise;
};

}  // namespace framework
