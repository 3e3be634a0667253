#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace possessive {

// One row of the noun bank: the noun (empty while it is out of play) and its four-digit class
// code. Digit 1 is the vowel class, digits 1 and 2 together the suffix class.
struct NounRow {
  QString noun;
  QString code;
};

// The noun bank of exercise 1, indexed 0 to 218; empty until the first fill.
using NounTable = QList<NounRow>;

inline constexpr int nounCount = 219;
// The standard variant draws from 0 to 47, the extended ("Plus") variant from 0 to 218.
inline constexpr int standardLast = 47;
inline constexpr int extendedLast = 218;

// Fills all 219 rows, overwriting earlier content (blanked nouns included).
void fillNounBank(NounTable& bank);

// The nouns that the gap text and the phrases ask possessive forms of and the bank lacks: family
// words and a few others. They follow the bank's rows, from index nounCount on, in the table that
// the grammar reads alone; exercise 1 never draws them.
inline constexpr int lexiconCount = 17;
inline constexpr int grammarNounCount = nounCount + lexiconCount;
// Fills the grammar's table: the 219 rows of the bank, then the lexicon, each with its code.
void fillGrammarNouns(NounTable& nouns);
// Takes the 34 excluded nouns out of play; their codes stay.
void takeOutExcluded(NounTable& bank);

// The noun of a row, or the empty text for a row that does not exist.
QString nounAt(const NounTable& bank, int index);
// The code of a row as four digits of text, or the empty text for a row that does not exist.
QString codeAt(const NounTable& bank, int index);
bool inPlay(const NounTable& bank, int index);
// Takes the row out of play until the next fill; a row that does not exist is left alone.
void blank(NounTable& bank, int index);

// How many rows from lo to hi are in play.
int countInPlay(const NounTable& bank, int lo, int hi);
// A row from lo to hi that is in play, every one with equal chances; none when no row is.
std::optional<int> drawInPlay(const NounTable& bank, int lo, int hi);

}  // namespace possessive
