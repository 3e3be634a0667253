/*
 * Checks how wrong answers are named and explained for possessive forms of nouns. Table rows feed
 * an answer to the classifier and compare both the kind it names and the exact line shown to the
 * learner; the three naming tables share one set of columns and one checking function. Two further
 * tests walk every question of exercise 1, so they also cover nouns that have no row of their own.
 * The remaining tables pin the text that explains how a form is built and the list of other
 * accepted forms. Rows refer to nouns by bank index, so a change to the order of the bank breaks
 * them.
 */
#include <QtTest>
#include <map>
#include <set>

#include "framework/answertext.h"
#include "possessive/explanation.h"
#include "possessive/mistakes.h"
#include "possessive/phrasemistakes.h"

using namespace possessive;

namespace {

// Negative because 0 is a real bank index: the row "harmony before accent" asks about noun 0,
// bútor.
constexpr int gap = -1;  // a row that asks a gap or phrase instead of a question of exercise 1

// These names are what the rows write in their "named" column, so a change here must be made in
// the rows too. They also serve as the keys of the per-kind counts. The switch has no default,
// which lets a compiler that checks enum switches warn when a new kind has no name.
const char* nameOf(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::none:
      return "none";
    case MistakeKind::capital:
      return "capital";
    case MistakeKind::otherPerson:
      return "other person";
    case MistakeKind::otherKind:
      return "other kind";
    case MistakeKind::stem:
      return "stem";
    case MistakeKind::linkingVowel:
      return "linking vowel";
    case MistakeKind::jMarker:
      return "-j-";
    case MistakeKind::vowelHarmony:
      return "vowel harmony";
    case MistakeKind::accent:
      return "accent";
  }
  // Reached for a value outside the cases above. No row expects "?", so such a value fails the
  // comparison instead of passing unnoticed.
  return "?";
}

// Any text other than exactly "plural" gives singular, including a misspelled one, so rows must
// spell the word as it stands here.
Possession kindNamed(const QString& name) {
  return name == QLatin1String("plural") ? Possession::plural : Possession::singular;
}

// Identifies a question in failure messages. The tests that loop over all questions have no row
// name to tell which one failed; for noun 16, person 1 this gives "ház person 1 singular".
QString where(const Question& question) {
  return QStringLiteral("%1 person %2 %3")
      .arg(nounOf(question))
      .arg(question.person)
      .arg(question.kind == Possession::plural ? "plural" : "singular");
}

// Must run before the first newRow of a table. The order of the columns is the order in which each
// row streams its values, and their names and types must agree with the QFETCH lines in
// checkNamed.
void addNamingColumns() {
  QTest::addColumn<int>("noun");      // bank index, or gap for a gap or phrase
  QTest::addColumn<int>("person");    // exercise 1 only
  QTest::addColumn<QString>("kind");  // exercise 1: "singular" or "plural"; else the accepted
                                      // answers of the gap or phrase, split at '|'
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("named");
  QTest::addColumn<QString>("line");
}

// The kind and the line of the row's answer, in exercise 1 or in a gap or phrase.
void checkNamed() {
  // QFETCH finds a column by the variable's name and checks its type, so renaming a variable here
  // means renaming its column as well.
  QFETCH(int, noun);
  QFETCH(int, person);
  QFETCH(QString, kind);
  QFETCH(QString, answer);
  QFETCH(QString, named);
  QFETCH(QString, line);
  // Rows for a gap or phrase stop in this branch: they have no question, and the 0 they give as
  // person is never used.
  if (noun == gap) {
    // A text without a bar splits into a list of one, so "Az apám" is a single accepted answer
    // while "fia|gyereke" is two.
    const PhraseMistake mistake = classifyPhraseAnswer(kind.split(u'|'), answer);
    QCOMPARE(nameOf(mistake.mistake.kind), named);
    // The phrase line is made from the mistake alone, whereas exercise 1 needs the question too.
    // Rows that expect "none" give an empty line, so this also checks that nothing is said when no
    // mistake is named.
    QCOMPARE(phraseMistakeLine(mistake), line);
    return;
  }
  const Question question{noun, person, kindNamed(kind)};
  const Mistake mistake = classifyAnswer(question, answer);
  QCOMPARE(nameOf(mistake.kind), named);
  QCOMPARE(mistakeLine(question, mistake), line);
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data. The
// _data slot runs first, and the test then runs once for each row; a slot without such a partner
// runs once. Renaming one of a pair without the other therefore cuts the test off from its rows.
class TestMistakes : public QObject {
  Q_OBJECT

 private slots:
  void namesTheMistake_data();
  void namesTheMistake();
  void namesHarmonyExceptionsAndStems_data();
  void namesHarmonyExceptionsAndStems();
  void namesGapAndPhraseMistakes_data();
  void namesGapAndPhraseMistakes();
  void everyWrongFormIsRefusedAndNamedByItsKind();
  void showsHowAFormIsBuilt_data();
  void showsHowAFormIsBuilt();
  void buildChainHoldsTheSolutionInPieces();
  void listsWhatIsAlsoRight_data();
  void listsWhatIsAlsoRight();
};

// Rows for exercise 1, grouped by what went wrong. Several wrong forms would fit more than one
// kind, so the rows also fix which explanation wins.
void TestMistakes::namesTheMistake_data() {
  addNamingColumns();

  // Surface slips.
  QTest::newRow("accent") << 16 << 1 << "singular"
                          << "házám"
                          << "accent"
                          << "Accent in házám: the second á → a.";
  QTest::newRow("capital") << 3 << 1 << "singular"
                           << "Dolgom"
                           << "capital"
                           << "Capital letter in Dolgom: D → d.";
  // The right form for something else.
  QTest::newRow("other person") << 11 << 2 << "singular"
                                << "telefonom"
                                << "other person"
                                << "telefonom is the form for én (my); the picture asks for te "
                                   "(your).";
  // The answer is typed with spaces around it, while the expected line quotes óráink without them.
  QTest::newRow("other person plural") << 44 << 5 << "plural"
                                       << " óráink "
                                       << "other person"
                                       << "óráink is the form for mi (our); the picture asks for "
                                          "ti (your, plural).";
  // The form typed is right for the same person but the other kind of possession, and the line
  // says what was typed before what was asked. The next row is the mirror case.
  QTest::newRow("other kind") << 16 << 1 << "plural"
                              << "házam"
                              << "other kind"
                              << "házam: one thing owned; the question asks for several: plural "
                                 "possession.";
  QTest::newRow("other kind singular asked")
      << 16 << 1 << "singular"
      << "házaim"
      << "other kind"
      << "házaim: several things owned; the question asks for one: singular possession.";
  // One rule of the build left out or applied wrongly.
  QTest::newRow("vowel harmony")
      << 16 << 1 << "singular"
      << "házem"
      << "vowel harmony"
      << "Vowel harmony: ház has a back vowel, so it takes back endings.";
  QTest::newRow("vowel harmony plural tok") << 16 << 5 << "plural"
                                            << "házaitek"
                                            << "vowel harmony"
                                            << "Vowel harmony: ház has a back vowel, so it takes "
                                               "back endings.";
  QTest::newRow("linking vowel missing")
      << 16 << 1 << "singular"
      << "házm"
      << "linking vowel"
      << "Linking vowel: ház ends in a consonant, so a linking vowel comes before the ending.";
  // In the plural the missing vowel stands before the i, not before the personal ending, so the
  // line differs from the singular one although the kind is the same.
  QTest::newRow("linking vowel missing plural")
      << 16 << 1 << "plural"
      << "házim"
      << "linking vowel"
      << "Linking vowel: ház ends in a consonant, so a "
         "vowel comes between it and the i of the plural.";
  QTest::newRow("linking vowel extra")
      << 33 << 2 << "singular"
      << "autóod"
      << "linking vowel"
      << "Linking vowel: autó ends in a vowel, so no linking vowel comes before the ending.";
  // Both o and a are back vowels, so this is a wrong linking vowel and not a harmony slip; házem
  // above has a front vowel and counts as harmony. The line says "the other one of o and a" so
  // that it does not spell the answer.
  QTest::newRow("linking vowel o for a") << 16 << 1 << "singular"
                                         << "házom"
                                         << "linking vowel"
                                         << "Linking vowel: ház takes the other one of o and a.";
  QTest::newRow("-j- missing") << 13 << 3 << "singular"
                               << "banka"
                               << "-j-"
                               << "-j-: bank takes j before this ending.";
  QTest::newRow("-j- extra") << 16 << 6 << "singular"
                             << "házjuk"
                             << "-j-"
                             << "-j-: ház takes no j before this ending.";
  QTest::newRow("-j- extra plural") << 33 << 1 << "plural"
                                    << "autójaim"
                                    << "-j-"
                                    << "-j-: autó takes no j before this ending.";
  // The plural is judged by its own form: Hungarian has barátja with j in the singular, yet
  // barátaink without it.
  QTest::newRow("-j- barát plural") << 12 << 4 << "plural"
                                    << "barátjaink"
                                    << "-j-"
                                    << "-j-: barát takes no j before this ending.";
  QTest::newRow("stem") << 3 << 1 << "singular"
                        << "dologom"
                        << "stem"
                        << "Stem: dolog changes its stem before this ending.";
  QTest::newRow("stem shortened") << 122 << 1 << "plural"
                                  << "kézeim"
                                  << "stem"
                                  << "Stem: kéz changes its stem before this ending.";
  QTest::newRow("stem final vowel") << 36 << 3 << "singular"
                                    << "idője"
                                    << "stem"
                                    << "Stem: idő changes its stem before this ending.";
  // The opposite of the stem rows above: here the stem was changed where it should stay. út is
  // shortened before a linking vowel but keeps its long ú before j, so utja is wrong for út + j +
  // a.
  QTest::newRow("stem changed wrongly") << 96 << 3 << "singular"
                                        << "utja"
                                        << "stem"
                                        << "Stem: út keeps its stem before this ending.";
  // Fits two kinds: a rule built from the noun explains it better than the accent alone.
  QTest::newRow("stem before accent") << 44 << 1 << "singular"
                                      << "óram"
                                      << "stem"
                                      << "Stem: the final a of óra becomes á before this ending.";
  QTest::newRow("harmony before accent") << 0 << 1 << "singular"
                                         << "bútoröm"
                                         << "vowel harmony"
                                         << "Vowel harmony: bútor has back vowels, so it takes "
                                            "back endings.";
  // Nothing the program can tell, or nothing wrong.
  QTest::newRow("random word") << 16 << 1 << "singular"
                               << "asztal"
                               << "none"
                               << "";
  QTest::newRow("empty") << 16 << 1 << "singular"
                         << ""
                         << "none"
                         << "";
  // hazaid has lost its accent and also has the ending of another person. Being two steps away
  // from the expected form, it gets no name instead of a half-true one.
  QTest::newRow("two slips") << 16 << 1 << "plural"
                             << "hazaid"
                             << "none"
                             << "";
  // Spaces around a right answer do not turn it into a mistake.
  QTest::newRow("right") << 16 << 1 << "singular"
                         << "  házam "
                         << "none"
                         << "";
  // An accepted form gives "none" even when it is not the main solution; listsWhatIsAlsoRight_data
  // has this same form as a further right one.
  QTest::newRow("also right") << 42 << 1 << "plural"
                              << "bicikliim"
                              << "none"
                              << "";
  // The bare noun lacks its ending altogether, which none of the kinds describes, so no line is
  // shown.
  QTest::newRow("the noun unchanged") << 164 << 3 << "singular"
                                      << " anya"
                                      << "none"
                                      << "";
  // öcs is built as an irregular noun, so a form made with a regular linking vowel and ending is
  // left unnamed.
  QTest::newRow("irregular") << 185 << 1 << "singular"
                             << "öcsöm"
                             << "none"
                             << "";
  // The line counts occurrences when the letter appears more than once in the answer: hazam has
  // two a's, so it says "the first". In the gap row with hugom there is one u, and the line gives
  // just the letter.
  QTest::newRow("accent, the letter that repeats") << 16 << 1 << "singular"
                                                   << "hazam"
                                                   << "accent"
                                                   << "Accent in hazam: the first a → á.";
  QTest::newRow("linking vowel extra plural") << 33 << 1 << "plural"
                                              << "autóaim"
                                              << "linking vowel"
                                              << "Linking vowel: autó ends in a vowel, so the i of "
                                                 "the plural follows it directly.";
}

// Harmony rows where the slip is easily taken for something else, then stems that break the usual
// lengthening of a final a. The shared texts hold %1 for the noun and, in the harmony text, %2 for
// its vowels; back.arg("ház", "a back vowel") fills both at once.
void TestMistakes::namesHarmonyExceptionsAndStems_data() {
  addNamingColumns();
  // A vowel of the other harmony group is a harmony slip, even where an accent mark alone tells
  // the two apart (o and ö).
  const QString back = QStringLiteral("Vowel harmony: %1 has %2, so it takes back endings.");
  QTest::newRow("-tök for -tok, plural") << 16 << 5 << "plural"
                                         << "házaitök"
                                         << "vowel harmony" << back.arg("ház", "a back vowel");
  QTest::newRow("-tök for -tok after a vowel")
      << 33 << 5 << "plural"
      << "autóitök"
      << "vowel harmony" << back.arg("autó", "back vowels");
  QTest::newRow("ö linking -tok") << 1 << 5 << "singular"
                                  << "ablakötok"
                                  << "vowel harmony" << back.arg("ablak", "back vowels");
  // The shortened stem dolg is right here and so is the linking o, which leaves the vowel of the
  // ending as the one slip.
  QTest::newRow("-tök after dolg") << 3 << 5 << "singular"
                                   << "dolgotök"
                                   << "vowel harmony" << back.arg("dolog", "back vowels");
  QTest::newRow("-tök after a linking a") << 16 << 5 << "singular"
                                          << "házatök"
                                          << "vowel harmony" << back.arg("ház", "a back vowel");
  QTest::newRow("mirror: -tok on a front rounded noun")
      << 30 << 5 << "singular"
      << "tükrötok"
      << "vowel harmony"
      << "Vowel harmony: tükör has front rounded vowels, so it takes front rounded endings.";
  // cipő mixes an unrounded i with a rounded ő. The line therefore has to name the deciding vowel,
  // which tükör in the row above does not need.
  QTest::newRow("mirror: -tok after a vowel")
      << 147 << 5 << "singular"
      << "cipőtok"
      << "vowel harmony"
      << "Vowel harmony: cipő has front vowels; the last one, ő, is rounded, so it takes front "
         "rounded endings.";
  // Same noun as the tükrötok row, yet the rounded ending is now the wrong one: the i of the
  // plural stands directly before the ending and calls for tek. Harmony thus cannot be judged from
  // the noun alone.
  QTest::newRow("-tök after the plural i") << 30 << 5 << "plural"
                                           << "tükreitök"
                                           << "vowel harmony"
                                           << "Vowel harmony: after the i of the plural the ending "
                                              "is tek, not tök.";
  // barát has back vowels and nő a front one, so looking at the whole word would mislead; the line
  // has to name the part that decides.
  QTest::newRow("compound") << 40 << 5 << "singular"
                            << "barátnőtok"
                            << "vowel harmony"
                            << "Vowel harmony: in the compound barátnő the last part, nő, decides: "
                               "nő takes front rounded endings.";
  // Nouns whose endings break the plain rule: the line names the exception.
  QTest::newRow("könyvöm") << 123 << 1 << "singular"
                           << "könyvöm"
                           << "vowel harmony"
                           << "Vowel harmony: könyv takes front unrounded endings although its "
                              "vowel, ö, is rounded: an exception.";
  QTest::newRow("földötök") << 128 << 5 << "singular"
                            << "földötök"
                            << "vowel harmony"
                            << "Vowel harmony: föld takes front unrounded endings although its "
                               "vowel, ö, is rounded: an exception.";
  QTest::newRow("fülöm") << 118 << 1 << "singular"
                         << "fülöm"
                         << "vowel harmony"
                         << "Vowel harmony: fül takes front unrounded endings although its vowel, "
                            "ü, is rounded: an exception.";
  QTest::newRow("hidem") << 97 << 1 << "singular"
                         << "hidem"
                         << "vowel harmony"
                         << "Vowel harmony: híd takes back endings although its vowel, í, is "
                            "front: an exception.";
  // anya and apa keep neither their a nor an á before j.
  const QString anyaStem = QStringLiteral("Stem: %1 changes its stem before this ending.");
  QTest::newRow("anyaja") << 164 << 3 << "singular"
                          << "anyaja"
                          << "stem" << anyaStem.arg("anya");
  QTest::newRow("apaja") << 171 << 3 << "singular"
                         << "apaja"
                         << "stem" << anyaStem.arg("apa");
  QTest::newRow("anyajuk") << 164 << 6 << "singular"
                           << "anyajuk"
                           << "stem" << anyaStem.arg("anya");
  QTest::newRow("apajuk") << 171 << 6 << "singular"
                          << "apajuk"
                          << "stem" << anyaStem.arg("apa");
  // Lengthening the final a is right for óra, where it gives órá, but anya drops the vowel before
  // j: any + j + a. Both anyaja and anyája are therefore stem mistakes and share one line.
  QTest::newRow("anyája") << 164 << 3 << "singular"
                          << "anyája"
                          << "stem" << anyaStem.arg("anya");
}

// In these rows the "kind" column holds the accepted answers and the person is a filler 0. The
// expected lines speak of "the sentence" where exercise 1 speaks of "the picture" or "the
// question".
void TestMistakes::namesGapAndPhraseMistakes_data() {
  addNamingColumns();
  // Gaps and phrases of the other exercises.
  QTest::newRow("gap other person") << gap << 0 << "Az apám"
                                    << "Az apja"
                                    << "other person"
                                    << "apja is the form for ő (his/her); the sentence asks for én "
                                       "(my).";
  QTest::newRow("phrase other person") << gap << 0 << "szükségünk"
                                       << "szükségetek"
                                       << "other person"
                                       << "szükségetek is the form for ti (your, plural); the "
                                          "sentence asks for mi (our).";
  QTest::newRow("phrase other kind") << gap << 0 << "dolgotok"
                                     << "dolgaitok"
                                     << "other kind"
                                     << "dolgaitok: several things owned; the sentence asks for "
                                        "one: singular possession.";
  // The slip can go either way: in exercise 1 a capital was typed where a small letter belongs,
  // here a small letter where the accepted answer has a capital.
  QTest::newRow("gap capital") << gap << 0 << "Az apám"
                               << "az apám"
                               << "capital"
                               << "Capital letter in az: a → A.";
  QTest::newRow("gap accent") << gap << 0 << "egy húgom"
                              << "egy hugom"
                              << "accent"
                              << "Accent in hugom: u → ú.";
  // The last word differs from the accepted one, but neither is a possessive form the classifier
  // can place, so nothing is named.
  QTest::newRow("gap no bank form") << gap << 0 << "egy kórházban"
                                    << "egy kórházam"
                                    << "none"
                                    << "";
  // Both words differ from the accepted answer. Although apja alone would count as another
  // person's form, as in the first row, the phrase as a whole stays unnamed.
  QTest::newRow("gap two words apart") << gap << 0 << "Az apám"
                                       << "A apja"
                                       << "none"
                                       << "";
  // By exercise 1's kinds and rules, the lexicon's family words too.
  QTest::newRow("gap 14 stem") << gap << 0 << "dolgom"
                               << "dologom"
                               << "stem"
                               << "Stem: dolog changes its stem before this ending.";
  // apam differs from apám by an accent alone, but the stem rule explains why the á is there. The
  // hugom row has no such rule behind it and stays an accent slip.
  QTest::newRow("gap stem, not accent") << gap << 0 << "Az apám"
                                        << "Az apam"
                                        << "stem"
                                        << "Stem: the final a of apa becomes á before this ending.";
  QTest::newRow("exercise 4 fiam") << gap << 0 << "fia|gyereke"
                                   << "fiam"
                                   << "other person"
                                   << "fiam is the form for én (my); the sentence asks for ő "
                                      "(his/her).";
  QTest::newRow("exercise 4 nagybátyád") << gap << 0 << "nagybátyám"
                                         << "nagybátyád"
                                         << "other person"
                                         << "nagybátyád is the form for te (your); the sentence "
                                            "asks for én (my).";
  QTest::newRow("exercise 4 unokatestvérem")
      << gap << 0 << "unokatestvéreim"
      << "unokatestvérem"
      << "other kind"
      << "unokatestvérem: one thing owned; the sentence asks for several: plural possession.";
  // The typed word belongs with the second of the four accepted answers, bátyja, so the comparison
  // must not stop at the first.
  QTest::newRow("exercise 4 any of the accepted") << gap << 0 << "testvére|bátyja|öccse|fivére"
                                                  << "bátyám"
                                                  << "other person"
                                                  << "bátyám is the form for én (my); the "
                                                     "sentence asks for ő (his/her).";
  QTest::newRow("phrase harmony") << gap << 0 << "dolgotok"
                                  << "dolgotök"
                                  << "vowel harmony"
                                  << "Vowel harmony: dolog has back vowels, so it takes back "
                                     "endings.";
  // The line says "front endings" where the barátnő row says "front rounded endings": this ending
  // has two forms, ja and je, while the other has three, tok, tek and tök.
  QTest::newRow("gap compound harmony")
      << gap << 0 << "igazgatónője"
      << "igazgatónőja"
      << "vowel harmony"
      << "Vowel harmony: in the compound igazgatónő the last part, nő, decides: nő takes front "
         "endings.";
  // In an answer of several words the line quotes the word that holds the slip, not the whole
  // phrase.
  QTest::newRow("phrase accent points at the word") << gap << 0 << "Hány percig áll"
                                                    << "Hány percig all"
                                                    << "accent"
                                                    << "Accent in all: a → á.";
  QTest::newRow("gap second accepted") << gap << 0 << "A kislánynak|A kislányuknak"
                                       << "A kislányuknak"
                                       << "none"
                                       << "";
}

void TestMistakes::namesTheMistake() {
  checkNamed();
}

void TestMistakes::namesHarmonyExceptionsAndStems() {
  checkNamed();
}

void TestMistakes::namesGapAndPhraseMistakes() {
  checkNamed();
}

// For each question, gathers wrong forms whose kind is known from the way they were made, then
// checks that each is refused, classified as that kind and rule, and given a line that does not
// reveal the answer. Failures stop the test at the first bad form, with the question and form in
// the message.
void TestMistakes::everyWrongFormIsRefusedAndNamedByItsKind() {
  std::map<QString, int> cellsWithForms;
  for (const Question& question : everyQuestion()) {
    // One state serves all wrong forms of a question, so each form is checked after the refusals
    // of those before it.
    PossessiveState s = builtState(question);
    const int exercise = exerciseCodeOf(question.kind);
    const QStringList accepted = acceptedAnswers(question);
    // What the classifier must report for a form. The rule is none for forms borrowed from another
    // person or kind, and the test demands that value as well.
    struct Expected {
      QString form;
      MistakeKind kind;
      RuleSlip rule;
    };
    std::vector<Expected> wrong;
    // The same noun and kind for the five other persons. All accepted forms are taken, not just
    // the main one, so variants must be recognised too.
    for (int person = 1; person <= 6; ++person)
      if (person != question.person)
        for (const QString& form :
             acceptedAnswers(Question{question.nounIndex, person, question.kind}))
          wrong.push_back({form, MistakeKind::otherPerson, RuleSlip::none});
    // The same noun and person with the kind of possession flipped.
    const Possession other =
        question.kind == Possession::plural ? Possession::singular : Possession::plural;
    for (const QString& form :
         acceptedAnswers(Question{question.nounIndex, question.person, other}))
      wrong.push_back({form, MistakeKind::otherKind, RuleSlip::none});
    // Here the rule that was broken is known first, and the kind the learner sees follows from it
    // through kindOf.
    for (const WrongForm& form : ruleWrongForms(question))
      wrong.push_back({form.form, kindOf(form.rule), form.rule});

    // A set, so that a question counts once for a kind however many of its wrong forms have that
    // kind.
    std::set<QString> kindsHere;
    for (const Expected& expected : wrong) {
      // Without this skip the refusal check below would fail on a form that is right for this
      // question as well.
      if (accepted.contains(expected.form)) continue;  // the same form for two persons
      const QString what = where(question) + QStringLiteral(": ") + expected.form;
      QVERIFY2(!checkAnswer(s, expected.form, exercise), qPrintable(what));
      const Mistake mistake = classifyAnswer(question, expected.form);
      // If two of the sources above gave the same form under different kinds, one of the two
      // entries would fail here. New wrong forms must therefore stay unambiguous.
      QVERIFY2(mistake.kind == expected.kind, qPrintable(what + u' ' + nameOf(mistake.kind)));
      QVERIFY2(mistake.rule == expected.rule, qPrintable(what));
      // The line names the mistake without spelling a right answer (beyond the learner's own).
      const QString line = mistakeLine(question, mistake);
      QVERIFY2(!line.isEmpty(), qPrintable(what));
      // The learner's own form is cut out first because it can contain a right answer: for háza
      // the wrong form házam is quoted in the line and begins with háza. What remains is searched
      // for each accepted form, even inside longer words.
      const QString lineWithoutAnswer = QString(line).remove(expected.form);
      for (const QString& right : accepted)
        QVERIFY2(!lineWithoutAnswer.contains(right), qPrintable(what + u' ' + line));
      kindsHere.insert(QLatin1String(nameOf(expected.kind)));
    }
    // A kind seen for the first time starts at 0, because operator[] inserts a zero count.
    for (const QString& kind : kindsHere) ++cellsWithForms[kind];
  }
  QString counts;
  for (const auto& [kind, cells] : cellsWithForms)
    counts += QStringLiteral("%1: %2 of %3; ").arg(kind).arg(cells).arg(everyQuestion().size());
  qInfo().noquote() << "Questions with at least one named wrong form, by kind:" << counts;
  // Guards against an empty success: if a source stopped yielding forms, the loop above would have
  // nothing to check and would still pass. capital and accent are left out of the list; they are
  // covered by rows instead. A kind that was never counted reads as 0 and fails.
  for (MistakeKind kind :
       {MistakeKind::otherPerson, MistakeKind::otherKind, MistakeKind::stem,
        MistakeKind::linkingVowel, MistakeKind::jMarker, MistakeKind::vowelHarmony})
    QVERIFY2(cellsWithForms[QLatin1String(nameOf(kind))] > 0, nameOf(kind));
}

// Each text goes from the stem through harmony and linking vowel or j to the pieces, which joined
// give the form: ház + a + m is házam. The rows cover the different ways a stem behaves, since
// that part of the text varies most.
void TestMistakes::showsHowAFormIsBuilt_data() {
  QTest::addColumn<int>("noun");
  QTest::addColumn<int>("person");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("text");
  QTest::newRow("ház") << 16 << 1 << "singular"
                       << "ház: the stem stays as it is. ház has a back vowel, so it takes back "
                          "endings. Linking vowel a. Singular possession, én (my): ház + a + m.";
  QTest::newRow("kert third person")
      << 28 << 3 << "singular"
      << "kert: the stem stays as it is. kert has a front vowel, so it takes front endings. A j "
         "comes before the ending. Singular possession, ő (his/her): kert + j + e.";
  // Here the plural starts from the whole his/her form, so its first piece is dolga and not the
  // stem dolg: dolga + i + nk gives dolgaink.
  QTest::newRow("dolog plural")
      << 3 << 4 << "plural"
      << "dolog: the vowel of the last syllable drops before every possessive suffix (dolg). dolog "
         "has back vowels, so it takes back endings. The plural possession builds on the ő "
         "(his/her) form: dolga. Plural possession, mi (our): dolga + i + nk (i marks several "
         "things owned).";
  QTest::newRow("tükör")
      << 30 << 2 << "singular"
      << "tükör: the vowel of the last syllable drops before every possessive suffix (tükr). tükör "
         "has front rounded vowels, so it takes front rounded endings. Linking vowel ö. Singular "
         "possession, te (your): tükr + ö + d.";
  QTest::newRow("kéz plural")
      << 122 << 1 << "plural"
      << "kéz: the long é becomes e before every possessive suffix (kez). kéz has a front vowel, "
         "so it takes front endings. The plural possession builds on the ő (his/her) form: keze. "
         "Plural possession, én (my): keze + i + m (i marks several things owned).";
  // No sentence about the his/her form here: after the final vowel the i joins the stem órá
  // directly.
  QTest::newRow("óra plural")
      << 44 << 5 << "plural"
      << "óra: the final a becomes á before every possessive suffix (órá). óra has back vowels, so "
         "it takes back endings. Plural possession, ti (your, plural): órá + i + tok (i marks "
         "several things owned).";
  // This row and the next show both stems of one noun: ut + u + nk gives utunk with a short u, and
  // út + j + u + k gives útjuk with the long one.
  QTest::newRow("út before a linking vowel")
      << 96 << 4 << "singular"
      << "út: the long ú becomes u before a linking vowel (ut) and stays long before j. út has a "
         "back vowel, so it takes back endings. Linking vowel u. Singular possession, mi (our): ut "
         "+ u + nk.";
  QTest::newRow("út third person")
      << 96 << 6 << "singular"
      << "út: the long ú becomes u before a linking vowel (ut) and stays long before j. út has a "
         "back vowel, so it takes back endings. A j comes before the ending. Singular possession, "
         "ők (their): út + j + u + k.";
  QTest::newRow("ajtó") << 32 << 3 << "singular"
                        << "ajtó: the final ó becomes a before j (ajta) and stays ó before the "
                           "other possessive suffixes. ajtó has back vowels, so it takes back "
                           "endings. No linking vowel after the final vowel; a j comes before the "
                           "ending. Singular possession, ő (his/her): ajta + j + a.";
  // The a is dropped before j, so the pieces are any + j + u + k, while the text still mentions
  // anyá for the other persons.
  QTest::newRow("anya")
      << 164 << 6 << "singular"
      << "anya: the final a drops before j (any) and becomes á before the other possessive "
         "suffixes (anyá). anya has back vowels, so it takes back endings. A j comes before the "
         "ending. Singular possession, ők (their): any + j + u + k.";
  // The third person singular adds nothing after the i, so the chain has just two pieces, the
  // fewest that buildChainHoldsTheSolutionInPieces allows.
  QTest::newRow("bicikli plural")
      << 42 << 3 << "plural"
      << "bicikli: the stem stays as it is. bicikli has front vowels, so it takes front endings. "
         "The plural possession builds on the ő (his/her) form: biciklije. Plural possession, ő "
         "(his/her): biciklije + i (i marks several things owned).";
  // An irregular noun gets a shorter text with the stem used for this person and no sentence on
  // harmony or linking vowel.
  QTest::newRow("öcs") << 185 << 6 << "singular"
                       << "öcs: an irregular noun; here its stem is öccs. Singular possession, ők "
                          "(their): öccs + ük.";
}

void TestMistakes::showsHowAFormIsBuilt() {
  QFETCH(int, noun);
  QFETCH(int, person);
  QFETCH(QString, kind);
  QFETCH(QString, text);
  QCOMPARE(howIsItBuilt(Question{noun, person, kindNamed(kind)}), text);
}

// Ties the explanation to the answers for every question: the pieces joined must give the main
// solution, while the text must not contain it whole. The separators between pieces keep the two
// apart, as in öccs + ük for öccsük.
void TestMistakes::buildChainHoldsTheSolutionInPieces() {
  for (const Question& question : everyQuestion()) {
    // The first accepted answer is the solution the chain has to build; further accepted forms are
    // not compared. value(0) yields an empty string for an empty list instead of reading out of
    // range.
    const QString solution = acceptedAnswers(question).value(0);
    const framework::feedback::BuildChain chain = buildChain(question);
    // A chain of one piece would be the finished form itself and would explain nothing.
    QVERIFY2(chain.pieces.size() >= 2, qPrintable(where(question)));
    QCOMPARE(framework::composed(chain.pieces.join(QString())), solution);
    const QString text = howIsItBuilt(question);
    QVERIFY2(!text.contains(solution), qPrintable(where(question) + u' ' + text));
  }
}

// The main solution is not part of the "also" column. Lists are compared in order, so
// "foteleim|foteljeim" also fixes which form is shown first.
void TestMistakes::listsWhatIsAlsoRight_data() {
  QTest::addColumn<int>("noun");
  QTest::addColumn<int>("person");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("also");  // split at '|'
  QTest::newRow("one form") << 16 << 1 << "plural"
                            << "";
  QTest::newRow("bicikli without j") << 42 << 1 << "plural"
                                     << "bicikliim";
  QTest::newRow("taxi without j") << 136 << 3 << "plural"
                                  << "taxii";
  QTest::newRow("fotel") << 81 << 1 << "plural"
                         << "foteleim|foteljeim";
  QTest::newRow("virág with j") << 77 << 3 << "plural"
                                << "virágjai";
  QTest::newRow("öcs") << 185 << 2 << "plural"
                       << "öccseid";
}

void TestMistakes::listsWhatIsAlsoRight() {
  QFETCH(int, noun);
  QFETCH(int, person);
  QFETCH(QString, kind);
  QFETCH(QString, also);
  // Splitting an empty text gives a list with one empty string, not an empty list, so the row
  // without further forms needs its own case.
  const QStringList expected = also.isEmpty() ? QStringList() : also.split(u'|');
  const QStringList forms = alsoRight(Question{noun, person, kindNamed(kind)});
  QCOMPARE(forms, expected);
  // The line is built from the forms just returned: for fotel it reads "Also right: foteleim,
  // foteljeim.", and with no forms it must be empty.
  QCOMPARE(
      framework::feedback::alsoRightLine(forms),
      expected.isEmpty() ? QString() : QStringLiteral("Also right: %1.").arg(expected.join(", ")));
}

// This main creates no application object, so tests added here must not rely on one, for example
// for an event loop. The moc file is included below because the Q_OBJECT class is defined in this
// source and not in a header.
QTEST_APPLESS_MAIN(TestMistakes)
#include "tst_mistakes.moc"
