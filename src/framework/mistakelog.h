#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace framework {

// What the learner typed wrong in one run, question by question, for the list shown at the end
// of the run and for practising the missed questions again.
class MistakeLog {
 public:
  // One question that had at least one wrong answer in the run.
  struct Entry {
    int question = 0;        // the window's own number for the question (a noun and person, a gap)
    QString asked;           // how the question reads in the list ("ház, te (your), ...")
    QString rightForm;       // the form that was right
    QStringList wrongTyped;  // the wrong answers, in the order typed, each once
    int tries = 0;           // answers given to the question, wrong and right
  };

  // The rule of the window that a wrong answer missed, when it names one.
  static constexpr int noRule = -1;
  struct RuleCount {
    int rule = noRule;  // the window's own number for the rule
    int count = 0;      // wrong answers that missed it
  };

  // A wrong answer to a question; asked and rightForm describe it for the list, rule is the rule
  // it missed or noRule.
  void wrong(int question, const QString& asked, const QString& rightForm, const QString& typed,
             int rule = noRule);
  // A right answer: it counts as a try of a question that was missed before, and of no other.
  void right(int question);
  void clear() {
    entries.clear();
    missedRules.clear();
  }

  bool isEmpty() const { return entries.empty(); }
  // The missed questions, most tries first; equal tries keep the order of the first miss.
  std::vector<Entry> mostMissedFirst() const;
  // The numbers of the missed questions, in the same order.
  std::vector<int> missedQuestions() const;
  // One line per missed question: "asked: wrong, wrong → right, n tries".
  QString text() const;
  // The rules that the wrong answers missed, by rule number.
  std::vector<RuleCount> ruleCounts() const;

 private:
  Entry* find(int question);

  std::vector<Entry> entries;      // in the order of the first miss
  std::map<int, int> missedRules;  // wrong answers by the rule they missed
};

}  // namespace framework
