#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "framework/answertext.h"

// The content of exercises 3 and 4: four parallel lists that make one question per index, the verb
// row of exercise 3, the answer check and the formats of the running record.
namespace phrases {

inline constexpr int listSize = 33;
using List = std::array<QString, listSize>;

// Each loader sets all 33 entries of its list; entries without content become empty.
void loadBeginnings(List& beginnings);  // beginning of the phrase, left of the answer box
void loadEndings(List& endings);        // ending of the phrase; emptied once the entry is answered
void loadCues(List& cues);              // cue (exercise 3) or context sentence (exercise 4)
void loadSolutions(List& solutions);    // the expected answer

struct Lists {
  List beginnings;
  List endings;
  List cues;
  List solutions;
  List answered;  // the right answer given to each entry in this run; empty until then

  // Loads the four lists in the order loadBeginnings, loadEndings, loadCues, loadSolutions, and
  // forgets the answers given.
  void load();
};

// The entry of a list, or the empty text for an index outside it.
QString entry(const List& list, int index);

// The kinds of run of the phrase window and the entries each asks.
enum class RunKind { Verbs, Family, FamilyExtended };

struct RunRange {
  int first;
  int last;
  int length() const { return last - first + 1; }
};

RunRange runRange(RunKind kind);

// The verb row of exercise 3, labels 0 to 6.
inline constexpr int verbCount = 7;
const std::array<QString, verbCount>& verbCaptions();

// After a right answer to exercise-3 entry index: the verb label to mark now, if any. A verb is
// marked once all its entries are answered; tartAnswered and maradAnswered remember the first of
// the two "tart" and the two "marad" entries.
std::optional<int> verbToMark(int index, bool& tartAnswered, bool& maradAnswered);

using framework::replaceRepeatedlyBySpace;
using framework::trimSpaces;

// The answer that Solution shows for entry index: its solutions entry, except that the second of
// the two parents-in-law (entries 16 and 17) is the one that the first answer did not name.
QString solutionOf(int index, const Lists& lists);

// Every answer that entry index accepts, its solution first: entry 9 "gyereke" as well as "fia",
// entries 16 and 17 either parent-in-law until one of them is answered (then the other takes
// only the other word), entry 18 any of four relatives, entries 21 and 24 the formal pronoun as
// well; every other entry its solutions entry alone. An entry without an answer accepts nothing.
QStringList acceptedAnswers(int index, const Lists& lists);

// What went wrong when answer names again the parent-in-law that the other entry of the pair took
// (entries 16 and 17): "apósom (my father-in-law) is given already; here the other
// parent-in-law is asked." The empty text for any other answer and entry.
QString repeatedParentInLawLine(int index, const QString& answer, const Lists& lists);

// The words of the word bank of a run, each once, unsorted: the answer each entry of the run takes.
// A run that practises some entries (practised not empty) offers those alone, as they stand beside
// the answers that the other entries kept from the run before (kept): the second parent-in-law is
// offered the word that the first did not take.
QStringList wordBankWords(RunKind kind, const std::vector<int>& practised, const List& kept);

// Whether answer (already trimmed) is one of the accepted answers of entry index, both sides
// compared in composed Unicode form.
bool isRightAnswer(int index, const QString& answer, const Lists& lists);

// The pieces as one text: each without its outer spaces, empty ones left out, one space between
// two pieces, and none before a piece that begins with a punctuation mark (". , ? ! ; :").
QString joinPieces(const QStringList& pieces);

// The text that a right answer to entry index adds to the record of its run: exercise 3 and the
// extended variant write one line per phrase, exercise 4 a running paragraph whose entries are
// parted by one space.
QString recordEntry(RunKind kind, int index, const QString& answer, const Lists& lists);

}  // namespace phrases
