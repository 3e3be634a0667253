/*
 * Holds the questions of the phrase exercises in one constant table and derives from it the texts
 * to show, the answers to accept and the lines of the record. Lists::load copies the table column
 * by column into a set of lists, which a run then changes as answers come in. The answer recorded
 * for entry 16 or 17 decides what its partner expects, so it has to be recorded before the partner
 * is asked. The entry numbers written into the functions are positions in the table, so moving a
 * row means changing them too.
 */
#include "phrases/contentlists.h"

#include <algorithm>

namespace phrases {

namespace {

// One question: the line above the phrase, the beginning, the expected answer and the ending.
struct Row {
  // The texts are zero-terminated literals; loadColumn passes no length, so fromUtf16 reads up to
  // the terminator.
  const char16_t* cue;
  const char16_t* beginning;
  const char16_t* solution;
  // Must not be empty in entries 0 to 8: D4Window::huzas takes an empty ending as the sign that
  // the entry is answered and would not draw it.
  const char16_t* ending;
};

// Entries 0 to 8: exercise 3. Entries 9 to 18: exercise 4, one text about a family.
// Entries 19 to 32: the extended variant of exercise 4 (personal pronouns in the dative and
// possessive suffixes that agree with them).
constexpr std::array<Row, listSize> rows{{
    {u"két óra...  _ _ _", u"Az előadás", u"két óráig tart", u"."},
    {u"Három hét...  _ _ _", u"", u"Három hétig maradok", u"Budapesten."},
    {u"pár óra... zenét  _ _ _", u"Kati minden este", u"pár óráig zenét hallgat", u"."},
    {u"egy óra... televíziót  _ _ _", u"A gyerekek vacsora után", u"egy óráig televíziót néznek",
     u"."},
    {u"Mennyi idő... _ _ _", u"", u"Mennyi ideig tart", u"ez a film?"},
    {u"Hány perc... _ _ _", u"", u"Hány percig áll", u"az autóbusz?"},
    {u"Néhány perc... még  _ _ _", u"", u"Néhány percig még várok", u", azután hazamegyek."},
    {u"húsz év... is  _ _ _", u"Egy jó hűtőszekrény", u"húsz évig is működik", u"."},
    {u"néhány nap... ágyban  _ _ _", u"Péter beteg, ezért", u"néhány napig ágyban marad", u"."},
    {u"Te az unokatestvérem vagy.", u"Az apád a nagyszüleim ", u"fia", u"."},
    {u"", u"Ő az én", u"nagybátyám", u"."},
    {u"", u"Az apád nővére az én", u"nagynéném", u"."},
    {u"Neki is vannak gyerekei,", u"ők is az én", u"unokatestvéreim", u"."},
    {u"A húgomnak két gyereke van;", u"a fia az én", u"unokaöcsém", u","},
    {u"A húgomnak két gyereke van;", u"a lánya pedig az", u"unokahúgom", u"."},
    {u"", u"Ők a szüleim", u"unokái", u"."},
    {u"Én nős vagyok.", u"A feleségem szülei: az", u"anyósom", u" "},
    {u"", u"és az", u"apósom", u"már öregek."},
    {u"Egy kis faluban laknak. Ott lakik az egyik sógorom is,", u"aki a feleségem", u"testvére",
     u"."},
    {u"", u"", u"Nektek", u"most van a névnapotok?"},
    {u"", u"", u"Nektek", u"milyen autótok van?"},
    {u"", u"", u"Nekik", u"is van jegyük?"},
    {u"", u"", u"Nekünk", u"nagy családunk van."},
    {u"", u"", u"Nekünk", u"nincs garázsunk."},
    {u"", u"", u"Nekik", u"sok jó könyvük van."},
    {u"szükség", u"Nekünk nincs", u"szükségünk", u"tolmácsra."},
    {u"erkély", u"Nektek is van", u"erkélyetek", u"?"},
    {u"kert", u"Önöknek nincs", u"kertjük", u"?"},
    {u"munka", u"Nekik érdekes", u"munkájuk", u"van."},
    {u"dolog", u"Nektek is sok", u"dolgotok", u"van?"},
    {u"vizsga", u"Nekünk két nehéz", u"vizsgánk", u"van."},
    {u"titkárnő", u"Nekik remek", u"titkárnőjük", u"van."},
    {u"vendég", u"Nektek hány", u"vendégetek", u"van?"},
}};

// The column is a pointer to a member of Row, so one loop serves all four lists: with
// &Row::solution, entry 0 becomes "két óráig tart".
template <typename Column>
void loadColumn(List& list, Column column) {
  for (int i = 0; i < listSize; ++i) list.at(i) = QString::fromUtf16(rows.at(i).*column);
}

}  // namespace

void loadBeginnings(List& beginnings) {
  loadColumn(beginnings, &Row::beginning);
}
void loadEndings(List& endings) {
  loadColumn(endings, &Row::ending);
}
void loadCues(List& cues) {
  loadColumn(cues, &Row::cue);
}
void loadSolutions(List& solutions) {
  loadColumn(solutions, &Row::solution);
}

// A repeated call also brings back the endings that the last run emptied, so a restarted run finds
// its questions unanswered again.
void Lists::load() {
  loadBeginnings(beginnings);
  loadEndings(endings);
  loadCues(cues);
  loadSolutions(solutions);
  answered = {};
}

QString entry(const List& list, int index) {
  // The check comes first because at() throws for an index outside the array.
  if (index < 0 || index >= listSize) return {};
  return list.at(index);
}

// Both bounds belong to the run: {9, 18} is ten entries, as length() counts them.
RunRange runRange(RunKind kind) {
  switch (kind) {
    case RunKind::Verbs:
      return {0, 8};
    case RunKind::Family:
      return {9, 18};
    case RunKind::FamilyExtended:
      return {19, 32};
  }
  return {0, 8};
}

// The position of a caption is its label number, so the order must match the numbers that
// verbToMark returns: 5 is "tart", 2 is "marad".
const std::array<QString, verbCount>& verbCaptions() {
  static const std::array<QString, verbCount> captions{
      QStringLiteral("áll"),     QStringLiteral("hallgat"), QStringLiteral("marad"),
      QStringLiteral("működik"), QStringLiteral("néz"),     QStringLiteral("tart"),
      QStringLiteral("vár")};
  return captions;
}

// The call changes the flags, so it must come once for each right answer. Entry 4 answered first
// sets tartAnswered and marks nothing; entry 0 later finds the flag set and returns 5. A second
// call for the same entry would mark the verb too early.
std::optional<int> verbToMark(int index, bool& tartAnswered, bool& maradAnswered) {
  // Marks the verb only when its second entry of the run is answered.
  const auto secondOfPair = [](bool& firstDone, int label) -> std::optional<int> {
    if (firstDone) return label;
    firstDone = true;
    return std::nullopt;
  };
  switch (index) {
    case 0:
    case 4:
      return secondOfPair(tartAnswered, 5);
    case 1:
    case 8:
      return secondOfPair(maradAnswered, 2);
    case 2:
      return 1;
    case 3:
      return 4;
    case 5:
      return 0;
    case 6:
      return 6;
    case 7:
      return 3;
    default:
      return std::nullopt;
  }
}

namespace {

// These two words are compared with text in composed form, so the literals must stay composed as
// well.
constexpr QStringView motherInLaw = u"anyósom";
constexpr QStringView fatherInLaw = u"apósom";

bool isParentInLawEntry(int index) {
  return index == 16 || index == 17;
}

// The parent-in-law named by the other entry of the pair, composed; empty while it is open.
QString pairedAnswer(int index, const Lists& lists) {
  // An index other than 16 looks at entry 16, so callers first make sure that they have one of the
  // pair.
  return framework::composed(entry(lists.answered, index == 16 ? 17 : 16));
}

}  // namespace

QString solutionOf(int index, const Lists& lists) {
  if (isParentInLawEntry(index)) {
    const QString paired = pairedAnswer(index, lists);
    // With "anyósom" recorded for entry 17, entry 16 now expects "apósom", although its own row
    // says "anyósom".
    if (paired == motherInLaw) return fatherInLaw.toString();
    if (paired == fatherInLaw) return motherInLaw.toString();
  }
  return entry(lists.solutions, index);
}

QStringList acceptedAnswers(int index, const Lists& lists) {
  const QString solution = solutionOf(index, lists);
  // An empty list makes isRightAnswer false even for an empty answer.
  if (solution.isEmpty()) return {};
  QStringList accepted{solution};
  // While the partner is open, entry 16 collects "anyósom", "anyósom", "apósom"; removeDuplicates
  // below leaves two words and keeps the first occurrence, so the solution stays in front.
  if (isParentInLawEntry(index) && pairedAnswer(index, lists).isEmpty())
    accepted += {motherInLaw.toString(), fatherInLaw.toString()};
  if (index == 18)
    accepted += {QStringLiteral("testvére"), QStringLiteral("bátyja"), QStringLiteral("öccse"),
                 QStringLiteral("fivére")};
  // The grandparents' child is their son or, in other words, their child.
  if (index == 9) accepted.append(QStringLiteral("gyereke"));
  // "Nekik" asked of people addressed formally is "Önöknek", as entry 27 shows.
  if (index == 21 || index == 24) accepted.append(QStringLiteral("Önöknek"));
  accepted.removeDuplicates();
  return accepted;
}

QString repeatedParentInLawLine(int index, const QString& answer, const Lists& lists) {
  if (!isParentInLawEntry(index)) return {};
  const QString taken = pairedAnswer(index, lists);
  // Without the test for an open partner, an empty answer would equal the empty text and be
  // reported as a repetition.
  if (taken.isEmpty() || framework::composed(answer) != taken) return {};
  const QString meaning = taken == motherInLaw ? QStringLiteral("my mother-in-law")
                                               : QStringLiteral("my father-in-law");
  return QStringLiteral("%1 (%2) is given already; here the other parent-in-law is asked.")
      .arg(taken, meaning);
}

QStringList wordBankWords(RunKind kind, const std::vector<int>& practised, const List& kept) {
  const auto isPractised = [&practised](int index) {
    return std::find(practised.begin(), practised.end(), index) != practised.end();
  };
  // A list set of its own, so that working out the words leaves the lists of a run in progress
  // untouched.
  Lists lists;
  lists.load();
  const RunRange range = runRange(kind);
  QStringList words;
  for (int i = range.first; i <= range.last; ++i)
    if (!practised.empty() && !isPractised(i)) lists.answered.at(i) = kept.at(i);
  // This needs a second loop, since solutionOf for entry 16 looks ahead to entry 17. With 16
  // practised and "anyósom" kept for 17, the bank offers "apósom"; in a single loop 17 would still
  // be empty and the bank would offer "anyósom".
  for (int i = range.first; i <= range.last; ++i)
    if (practised.empty() || isPractised(i)) words.append(solutionOf(i, lists));
  // The extended variant has fourteen entries but eleven words, because "Nektek", "Nekik" and
  // "Nekünk" are each the answer to two of them.
  words.removeDuplicates();
  return words;
}

bool isRightAnswer(int index, const QString& answer, const Lists& lists) {
  using framework::composed;
  // An accented letter can be one character or a letter plus a combining mark; composing both
  // sides makes the two spellings equal.
  const QString given = composed(answer);
  const QStringList accepted = acceptedAnswers(index, lists);
  return std::any_of(accepted.begin(), accepted.end(),
                     [&given](const QString& form) { return composed(form) == given; });
}

QString joinPieces(const QStringList& pieces) {
  QString text;
  for (const QString& piece : pieces) {
    const QString word = trimSpaces(piece);
    // Skipping empty pieces also keeps front() below from being called on an empty string.
    if (word.isEmpty()) continue;
    // Only the first character counts: ", azután hazamegyek." follows the answer directly, while
    // "Budapesten." gets a space before it.
    const bool punctuation = QStringView(u".,?!;:").contains(word.front());
    if (!text.isEmpty() && !punctuation) text += QLatin1Char(' ');
    text += word;
  }
  return text;
}

QString recordEntry(RunKind kind, int index, const QString& answer, const Lists& lists) {
  const QString beginning = entry(lists.beginnings, index);
  // The ending is read from the lists, so the entry must be recorded before its ending is emptied;
  // D4Window::talalt keeps this order.
  const QString ending = entry(lists.endings, index);
  const QString lineBreak = QStringLiteral("\r\n");
  switch (kind) {
    case RunKind::Verbs:
    case RunKind::FamilyExtended:
      // Entry 0 gives "Az előadás két óráig tart." and a line break; the cue is left out of these
      // two formats.
      return joinPieces({beginning, answer, ending}) + lineBreak;
    case RunKind::Family: {
      // Entries 13 and 14 share their context sentence; it is written once, with entry 13.
      const QString context = index == 14 ? QString() : entry(lists.cues, index);
      const QString sentence = joinPieces({context, beginning, answer, ending});
      // The space stands in front of the later entries, so the paragraph neither begins nor ends
      // with one: entry 10 adds " Ő az én nagybátyám."
      return index == runRange(kind).first ? sentence : QLatin1Char(' ') + sentence;
    }
  }
  return {};
}

}  // namespace phrases
