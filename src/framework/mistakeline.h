#pragma once

#include <QLabel>
#include <QStringList>
#include <functional>

#include "framework/mistakelog.h"

namespace framework {

// The line beside an answer box that says, after a wrong answer, what kind of mistake it was: dark
// red on a white band of its own, the same in every window, and nothing while it is empty.
// Screen readers read it as a label and are told when it changes.
class MistakeLine : public QLabel {
  Q_OBJECT

 public:
  explicit MistakeLine(QWidget* parent);

  // Shows the sentence; the empty text clears the line.
  void say(const QString& sentence);
  void clearLine() { say({}); }

  // Keeps room for that many lines of text (one unless set), so that a sentence of up to that
  // many lines changes neither the line's height nor anything around it.
  void keepRoomForLines(int lines);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 private:
  int roomHeight() const;

  int roomLines = 1;
};

// A rule of the possessive forms that a wrong answer to a gap or phrase missed, which exercise 1
// can practise on new nouns.
struct MissedRule {
  int rule = MistakeLog::noRule;  // exercise 1's number for the rule
  QString label;                  // the rule's name in the list of mistakes: "Stem"
  int exerciseCode = 0;  // the sub-exercise of exercise 1 that asks the word's kind of possession
};

// What the program can say about a wrong answer to a gap or phrase.
struct PhraseMistakeName {
  QString line;       // the kind of mistake in words; empty when the program cannot tell
  MissedRule missed;  // the rule the answer missed, when it is one to practise
};

// Names the kind of mistake of a wrong answer to a gap or phrase, given the accepted answers (the
// expected one first).
using PhraseMistakeNamer =
    std::function<PhraseMistakeName(const QStringList& accepted, const QString& answer)>;

// The program installs the namer that knows its content (the possessive forms of the grammar's
// nouns) when it starts, with the labels of every rule it may name; without one, accent and
// capital slips are named and no rule.
void setPhraseMistakeNamer(PhraseMistakeNamer namer, const QStringList& ruleLabels = {});
PhraseMistakeName namePhraseMistake(const QStringList& accepted, const QString& answer);
// The labels of the rules that the installed namer may name, for the room a window keeps for
// them.
QStringList phraseRuleLabels();

}  // namespace framework
