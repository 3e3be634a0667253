#pragma once

#include <QWidget>
#include <vector>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {

class MistakeLog;

// Shown at the end of a run: what the learner typed wrong in it, most-missed first, in a read-only
// box whose text wraps and can be selected and copied, with the command that practises those
// questions again. A window may also offer the rules that the mistakes missed, each with how
// often and a command that practises it on new questions.
//
// By default the panel is hidden while a run goes and after a run without mistakes. A window
// whose controls must not move keeps it in view instead: empty, it says what it will hold, and
// its commands wait disabled in their places.
class MistakePanel : public QWidget {
  Q_OBJECT

 public:
  // One rule that the wrong answers of a run missed.
  struct RuleOffer {
    int rule = 0;   // the window's own number for the rule
    QString label;  // "Linking vowel"
    int count = 0;  // wrong answers that missed it
  };

  explicit MistakePanel(QWidget* parent);

  // Keeps the panel in view and its size fixed; an empty panel reads as what it is.
  void keepInView();
  // Makes room for the rules the window may offer: one command for each, with the longest of these
  // labels and a two-digit count read whole in every place.
  void offerRulePractice(const QStringList& labels);
  // Lines of the list in view; more scroll.
  void setVisibleLines(int lines);

  // Shows the log's list, the practise command and the rules offered, or empties the panel when
  // the log is empty.
  void showLog(const MistakeLog& log, const std::vector<RuleOffer>& rules = {});
  void clearAndHide();

  // The list and the rules as text, as Copy puts them on the clipboard.
  QString copiedText() const;

  QPushButton* practiseButton() const { return practise; }
  // The command of each rule on offer, in the order given to showLog.
  std::vector<QPushButton*> ruleButtons() const;

 signals:
  void practiseRequested();
  void rulePractiseRequested(int rule);

 private:
  void showRules(const std::vector<RuleOffer>& rules);
  void setCommandsEnabled(bool enabled);

  QLabel* heading;
  QPlainTextEdit* list;
  QPushButton* copy;
  QPushButton* practise;
  QGridLayout* layout;
  bool keptInView = false;
  QLabel* ruleHeading = nullptr;
  QLabel* noRule = nullptr;  // says why no rule is on offer
  std::vector<QPushButton*> ruleSlots;
  std::vector<RuleOffer> offered;
};

}  // namespace framework
