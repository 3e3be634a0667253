#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Slips on the surface of an answer: the right letters with a wrong accent or a wrong case.
namespace framework {

struct Slip {
  enum class Kind {
    accent,   // only accents differ: a/á, e/é, i/í, o/ó/ö/ő, u/ú/ü/ű, in either case
    capital,  // only capital and small letters differ
  };
  Kind kind = Kind::accent;
  int position = 0;     // the letter, counted from 1, where the answer first goes wrong
  QChar expected;       // the letter that the accepted answer has there
  QChar given;          // the letter that the answer has there
  QString word;         // the word of the answer that holds that letter, as the learner wrote it
  int occurrence = 0;   // which of the word's letters equal to given it is, counted from 1
  int occurrences = 0;  // how many letters of the word equal given
};

// The slip that parts the answer from the first accepted answer that differs from it in nothing
// else; none when the answer is accepted or no accepted answer is that close. Blanks around the
// answer do not count, and letters compare in composed form.
std::optional<Slip> surfaceSlip(const QString& answer, const QStringList& accepted);

}  // namespace framework
