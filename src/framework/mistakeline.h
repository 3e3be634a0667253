#pragma once

#include <QLabel>
#include <QStringList>
#include <functional>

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

// Names the kind of mistake of a wrong answer to a gap or phrase, given the accepted answers (the
// expected one first); the empty text when it cannot tell.
using PhraseMistakeNamer =
    std::function<QString(const QStringList& accepted, const QString& answer)>;

// The program installs the namer that knows its content (the possessive forms of the noun bank)
// when it starts; without one, accent and capital slips are named.
void setPhraseMistakeNamer(PhraseMistakeNamer namer);
QString namePhraseMistake(const QStringList& accepted, const QString& answer);

}  // namespace framework
