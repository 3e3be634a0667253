/*
 * Chooses questions that practise one kind of mistake, and words the rule for the learner. A
 * question fits when a wrong form made for that kind is also named as that kind by classifyAnswer;
 * ruleDecides makes this test and the choice of nouns rests on it. chooseRulePractice orders the
 * candidate nouns at random, then takes deciding cells noun by noun until the run is full, while
 * nounsToDrawFrom walks the same candidates without drawing. No state is kept between calls: the
 * nouns to leave out and the source of random numbers come in as arguments.
 */
#include "possessive/rulepractice.h"

#include <algorithm>

namespace possessive {

namespace {

// Whatever is not plural gives plural, Possession::none included, so none has to be sorted out
// before this is used to alternate kinds, as chooseRulePractice does.
Possession otherKindOf(Possession kind) {
  return kind == Possession::plural ? Possession::singular : Possession::plural;
}

// Each rule check ends here. The classifier is the one that names the learner's own mistakes, so a
// question counts only if this slip would be reported under the same kind. The empty form is
// refused first, because value(0) gives one when there is no accepted answer.
bool namedAs(const Question& question, const QString& wrong, MistakeKind kind) {
  return !wrong.isEmpty() && classifyAnswer(question, wrong).kind == kind;
}

// Tries the first accepted form of the five other persons, with noun and kind unchanged; a single
// form named as another person is enough.
bool otherPersonDecides(const Question& question) {
  for (int person = 1; person <= 6; ++person) {
    if (person == question.person) continue;
    const QString form =
        acceptedAnswers(Question{question.nounIndex, person, question.kind}).value(0);
    if (namedAs(question, form, MistakeKind::otherPerson)) return true;
  }
  return false;
}

// The long vowels and the letters they are written as without their marks.
QChar withoutMark(QChar letter) {
  // Only the length is taken away, so ő becomes ö and not o. Just the small letters are listed; a
  // capital long vowel comes back unchanged.
  switch (letter.unicode()) {
    case u'á':
      return u'a';
    case u'é':
      return u'e';
    case u'í':
      return u'i';
    case u'ó':
      return u'o';
    case u'ő':
      return u'ö';
    case u'ú':
      return u'u';
    case u'ű':
      return u'ü';
    default:
      return letter;
  }
}

// Drops one mark at a time and asks whether the result is named an accent mistake. For házam the
// only form tried is hazam; a word with two long vowels gives two forms, each lacking one mark.
bool accentDecides(const Question& question) {
  const QString right = acceptedAnswers(question).value(0);
  for (qsizetype i = 0; i < right.size(); ++i) {
    const QChar plain = withoutMark(right.at(i));
    // A letter without a long mark would leave the word equal to the right answer, so there is
    // nothing to test.
    if (plain == right.at(i)) continue;
    QString wrong = right;
    wrong[i] = plain;
    if (namedAs(question, wrong, MistakeKind::accent)) return true;
  }
  return false;
}

// Matching the rule that a form breaks is not enough: the classifier may name the same form
// differently, and the question would then practise something else. A question without wrong forms
// gives false.
bool ruleFormDecides(MistakeKind kind, const Question& question) {
  const std::vector<WrongForm> forms = ruleWrongForms(question);
  return std::any_of(forms.begin(), forms.end(), [&](const WrongForm& wrong) {
    return kindOf(wrong.rule) == kind && namedAs(question, wrong.form, kind);
  });
}

// Whether the rules build the noun's forms; öcs has forms of its own.
bool builtByRule(int noun) {
  // One cell, person 1 of the singular possession, stands for the whole noun here.
  const Question question{noun, 1, Possession::singular};
  return suffixRules(nounOf(question), builtState(question).suffixClass).has_value();
}

// The cells of the noun where the rule decides, under the setting.
std::vector<Question> decidingCells(MistakeKind kind, const PracticeSetting& setting, int noun) {
  // The setting's own kind comes first; the other one joins only for otherKind, where addNoun
  // alternates between the two.
  std::vector<Possession> kinds{setting.kind};
  if (kind == MistakeKind::otherKind) kinds.push_back(otherKindOf(setting.kind));
  // Person 0 means that the sub-exercise fixes none. For otherPerson a fixed person is ignored,
  // since addNoun needs two persons of the same noun. With person 3 fixed, otherKind therefore
  // tests two cells and otherPerson six.
  const bool anyPerson = setting.person == 0 || kind == MistakeKind::otherPerson;
  std::vector<Question> cells;
  for (const Possession possession : kinds)
    for (int person = 1; person <= 6; ++person) {
      if (!anyPerson && person != setting.person) continue;
      const Question question{noun, person, possession};
      if (ruleDecides(kind, question)) cells.push_back(question);
    }
  return cells;
}

// The nouns that a run may ask, in bank order: those in play, and those that a run takes out of
// play.
struct Candidates {
  std::vector<int> inPlay;
  std::vector<int> outOfPlay;
};

// Works on a freshly filled table, so nouns blanked in the window's own table during a run make no
// difference here; only askedNouns holds those back.
Candidates candidateNouns(const std::set<int>& askedNouns) {
  NounTable inPlayNow;
  fillNounBank(inPlayNow);
  takeOutExcluded(inPlayNow);
  Candidates candidates;
  for (int noun = 0; noun < nounCount; ++noun) {
    if (askedNouns.count(noun) != 0 || !builtByRule(noun)) continue;
    (inPlay(inPlayNow, noun) ? candidates.inPlay : candidates.outOfPlay).push_back(noun);
  }
  return candidates;
}

// Goes from the back, swapping each place with itself or an earlier one. Both bounds of pick
// count: three items take pick(0, 2), then pick(0, 1). An empty list or a single item draws
// nothing.
void shuffle(std::vector<int>& items, const Pick& pick) {
  for (std::size_t i = items.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(pick(0, static_cast<int>(i - 1)));
    std::swap(items.at(i - 1), items.at(j));
  }
}

// The noun order of a run: the nouns in play shuffled, then the others shuffled.
std::vector<int> drawOrder(const std::set<int>& askedNouns, const Pick& pick) {
  // The order of the two shuffles matters to a seeded generator: exchanging them would give other
  // runs from the same seed.
  Candidates candidates = candidateNouns(askedNouns);
  shuffle(candidates.inPlay, pick);
  shuffle(candidates.outOfPlay, pick);
  std::vector<int> order = std::move(candidates.inPlay);
  order.insert(order.end(), candidates.outOfPlay.begin(), candidates.outOfPlay.end());
  return order;
}

// Needs at least one cell, as an empty list would ask for pick(0, -1). The chosen cell is removed,
// so a second call on the same list cannot return it again.
Question pickFrom(std::vector<Question>& cells, const Pick& pick) {
  const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(cells.size()) - 1));
  const Question chosen = cells.at(at);
  cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  return chosen;
}

// Adds the noun's questions to the run, if it has cells that fit; the other kind takes turns from
// the setting's kind, another person asks two persons.
void addNoun(std::vector<Question>& run, MistakeKind kind, const PracticeSetting& setting, int noun,
             const Pick& pick) {
  std::vector<Question> cells = decidingCells(kind, setting, noun);
  if (kind == MistakeKind::otherKind) {
    // The turn follows from the length of the run, as each noun adds one question here. With a
    // singular setting the first and third questions are singular and the second is plural. A noun
    // without a cell for the turn adds nothing, so the next noun meets the same turn.
    const Possession turn = run.size() % 2 == 0 ? setting.kind : otherKindOf(setting.kind);
    std::erase_if(cells, [turn](const Question& cell) { return cell.kind != turn; });
  }
  if (cells.empty()) return;
  if (kind != MistakeKind::otherPerson) {
    run.push_back(pickFrom(cells, pick));
    return;
  }
  // Two persons of one noun go in together or not at all, so a run with a single place left stays
  // one short of rulePracticeLength.
  if (cells.size() < 2 || run.size() + 2 > static_cast<std::size_t>(rulePracticeLength)) return;
  run.push_back(pickFrom(cells, pick));
  run.push_back(pickFrom(cells, pick));
}

// Finds the noun by its spelling, so the sentences do not depend on its place in the bank. A noun
// that the bank lacks gives an empty form.
QString formOf(const char16_t* noun, int person, Possession kind) {
  for (int index = 0; index < nounCount; ++index) {
    const Question question{index, person, kind};
    if (nounOf(question) == QStringView(noun)) return acceptedAnswers(question).value(0);
  }
  return {};
}

// "ház: házam", the noun and its form for the person.
QString example(const char16_t* noun, int person, Possession kind) {
  return QString::fromUtf16(noun) + QStringLiteral(": ") + formOf(noun, person, kind);
}

QString singularSentence(MistakeKind kind) {
  constexpr Possession one = Possession::singular;
  switch (kind) {
    case MistakeKind::linkingVowel:
      return QStringLiteral(
                 "Linking vowel: after a consonant a vowel comes before the ending (%1, %2); "
                 "after a vowel none does (%3).")
          .arg(example(u"ház", 1, one), example(u"kert", 1, one), example(u"autó", 1, one));
    // The examples use the third person because the singular -j- shows only in the ő and ők forms;
    // the linking vowel can be shown in the first.
    case MistakeKind::jMarker:
      return QStringLiteral(
                 "-j-: only the ő and ők forms can take j: after a vowel as a rule (%1), after a "
                 "consonant in some nouns (%2, but %3).")
          .arg(example(u"autó", 3, one), example(u"bank", 3, one), example(u"ház", 3, one));
    default:
      return {};
  }
}

QString pluralSentence(MistakeKind kind) {
  constexpr Possession several = Possession::plural;
  switch (kind) {
    case MistakeKind::linkingVowel:
      return QStringLiteral(
                 "Linking vowel: after a consonant a vowel comes before the i (%1, %2); after a "
                 "vowel the i mostly follows at once (%3).")
          .arg(example(u"ház", 1, several), example(u"kert", 1, several),
               example(u"autó", 1, several));
    // Here the first person serves, as this sentence does not tie the -j- to the third persons.
    case MistakeKind::jMarker:
      return QStringLiteral(
                 "-j-: after a consonant the plural possession mostly takes j where the ő form "
                 "does (%1, but %2); after a vowel other than i it takes none (%3).")
          .arg(example(u"bank", 1, several), example(u"ház", 1, several),
               example(u"autó", 1, several));
    default:
      return {};
  }
}

}  // namespace

// Also screens numbers cast to MistakeKind, as in the window's practiseRule: a value outside
// practisedKinds is refused.
bool isPractisable(MistakeKind kind) {
  return std::find(practisedKinds.begin(), practisedKinds.end(), kind) != practisedKinds.end();
}

QString ruleLabel(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::otherPerson:
      return QStringLiteral("Another person");
    case MistakeKind::otherKind:
      return QStringLiteral("The other kind");
    case MistakeKind::stem:
      return QStringLiteral("Stem");
    case MistakeKind::linkingVowel:
      return QStringLiteral("Linking vowel");
    case MistakeKind::jMarker:
      return QStringLiteral("-j-");
    case MistakeKind::vowelHarmony:
      return QStringLiteral("Vowel harmony");
    case MistakeKind::accent:
      return QStringLiteral("Accent");
    case MistakeKind::none:
    case MistakeKind::capital:
      break;
  }
  return {};
}

// The wrong form comes from one of three sources: the right form of another cell, the right form
// with a mark dropped, or the forms of ruleWrongForms.
bool ruleDecides(MistakeKind kind, const Question& question) {
  switch (kind) {
    case MistakeKind::otherPerson:
      return otherPersonDecides(question);
    case MistakeKind::otherKind:
      return namedAs(
          question,
          acceptedAnswers(Question{question.nounIndex, question.person, otherKindOf(question.kind)})
              .value(0),
          MistakeKind::otherKind);
    case MistakeKind::accent:
      return accentDecides(question);
    case MistakeKind::stem:
    case MistakeKind::linkingVowel:
    case MistakeKind::jMarker:
    case MistakeKind::vowelHarmony:
      return ruleFormDecides(kind, question);
    case MistakeKind::none:
    case MistakeKind::capital:
      break;
  }
  return false;
}

std::vector<Question> chooseRulePractice(MistakeKind kind, const PracticeSetting& setting,
                                         const std::set<int>& askedNouns, const Pick& pick) {
  std::vector<Question> run;
  // Refused before the first draw, so such a call leaves the random sequence where it was. The
  // caller recognises it by the empty list.
  if (!isPractisable(kind) || setting.kind == Possession::none) return run;
  // Nouns out of play are reached only when those in play have not filled the run. If both groups
  // run out, the run is shorter.
  for (const int noun : drawOrder(askedNouns, pick)) {
    if (run.size() >= static_cast<std::size_t>(rulePracticeLength)) break;
    addNoun(run, kind, setting, noun, pick);
  }
  return run;
}

// One deciding cell is enough to list a noun; the turn of the kinds and the pair of persons are
// conditions of addNoun alone.
std::vector<int> nounsToDrawFrom(MistakeKind kind, const PracticeSetting& setting,
                                 const std::set<int>& askedNouns) {
  std::vector<int> nouns;
  if (!isPractisable(kind) || setting.kind == Possession::none) return nouns;
  const Candidates candidates = candidateNouns(askedNouns);
  for (const std::vector<int>* part : {&candidates.inPlay, &candidates.outOfPlay})
    for (const int noun : *part)
      if (!decidingCells(kind, setting, noun).empty()) nouns.push_back(noun);
  // The two groups are each in bank order but were joined one after the other; sorting merges
  // them.
  std::sort(nouns.begin(), nouns.end());
  return nouns;
}

// The example forms are looked up among the accepted answers, so they agree with what is judged
// right.
QString ruleSentence(MistakeKind kind, Possession kindAsked) {
  // A choice without a kind of possession gets the singular examples.
  const Possession k = kindAsked == Possession::none ? Possession::singular : kindAsked;
  switch (kind) {
    case MistakeKind::otherPerson:
      return QStringLiteral(
                 "Another person: the ending tells whose %1, as the picture shows (ház: %2 my, "
                 "%3 your, %4 his/her).")
          .arg(k == Possession::plural ? QStringLiteral("the things are")
                                       : QStringLiteral("the thing is"),
               formOf(u"ház", 1, k), formOf(u"ház", 2, k), formOf(u"ház", 3, k));
    case MistakeKind::otherKind:
      return QStringLiteral(
                 "The other kind: one thing owned takes the singular possession (%1), several "
                 "things the plural possession, with i (%2).")
          .arg(example(u"ház", 1, Possession::singular), example(u"ház", 1, Possession::plural));
    case MistakeKind::stem:
      return QStringLiteral(
                 "Stem: a final a or e mostly gets long before the ending (%1), and some nouns "
                 "shorten or drop a vowel (%2, %3).")
          .arg(example(u"óra", 1, k), example(u"pohár", 1, k), example(u"dolog", 1, k));
    case MistakeKind::vowelHarmony:
      return QStringLiteral(
                 "Vowel harmony: back-vowel nouns take back endings (%1), front-vowel nouns front "
                 "ones (%2, %3); a few nouns are exceptions (%4).")
          .arg(example(u"ház", 1, k), example(u"kert", 1, k), example(u"tükör", 1, k),
               example(u"híd", 1, k));
    case MistakeKind::accent:
      return QStringLiteral(
                 "Accent: long vowels are written with their marks, á é í ó ő ú ű (%1, %2).")
          .arg(example(u"kávé", 1, k), example(u"hajó", 1, k));
    // These two rules read differently for one thing and for several, so each kind has a sentence
    // of its own; the other rules only change their examples or a few words.
    case MistakeKind::linkingVowel:
    case MistakeKind::jMarker:
      return k == Possession::plural ? pluralSentence(kind) : singularSentence(kind);
    case MistakeKind::none:
    case MistakeKind::capital:
      break;
  }
  return {};
}

}  // namespace possessive
