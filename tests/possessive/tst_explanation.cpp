#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>

#include "framework/answertext.h"
#include "possessive/explanation.h"
#include "possessive/harmony.h"

using namespace possessive;
using framework::feedback::BuildChain;
using framework::feedback::StemNote;

namespace {

QString where(const Question& question) {
  return QStringLiteral("%1 person %2 %3")
      .arg(nounOf(question))
      .arg(question.person)
      .arg(question.kind == Possession::plural ? "plural" : "singular");
}

bool isVowel(QChar letter) {
  return QStringLiteral("aáeéiíoóöőuúüű").contains(letter);
}

std::optional<int> nounIndex(const QString& noun) {
  for (const Question& question : everyGrammarQuestion())
    if (nounOf(question) == noun) return question.nounIndex;
  return std::nullopt;
}

// The vowel group of the vowels that a suffix shows, leaving out the i that marks several things
// owned: back for a, o, u; front rounded for ö; front unrounded for e; none when it shows only ü
// (the front vowel of both) or no vowel.
std::optional<VowelGroup> shownGroup(const QString& suffix) {
  static const QRegularExpression backVowel(QStringLiteral("[aáoóuú]"));
  if (suffix.contains(backVowel)) return VowelGroup::back;
  if (suffix.contains(u'ö')) return VowelGroup::frontRounded;
  if (suffix.contains(u'e')) return VowelGroup::frontUnrounded;
  return std::nullopt;
}

// The endings that the text names, from the words before "endings".
std::set<QString> namedEndings(const QString& text) {
  static const QRegularExpression named(
      QStringLiteral("takes (back|front unrounded|front rounded|front) endings"));
  std::set<QString> found;
  for (const QRegularExpressionMatch& match : named.globalMatch(text))
    found.insert(match.captured(1));
  return found;
}

bool fits(const QString& named, VowelGroup group) {
  if (named == QLatin1String("back")) return group == VowelGroup::back;
  if (named == QLatin1String("front")) return group != VowelGroup::back;
  if (named == QLatin1String("front unrounded")) return group == VowelGroup::frontUnrounded;
  return group == VowelGroup::frontRounded;
}

QString firstSentence(const QString& text) {
  return text.left(text.indexOf(QStringLiteral(". ")) + 1);
}

}  // namespace

// "How is it built?" says only what the builder does: the statements are checked against the
// builder for every noun, person and kind of the bank.
class TestExplanation : public QObject {
  Q_OBJECT

 private slots:
  void namesTheBuildersOwnerForm();
  void namesTheClassOfTheEndingUsed();
  void saysLinkingVowelOnlyWhereTheFormHasOne();
  void stemSentenceHoldsForEveryFormOfTheNoun();
  void sentencesOfOneNounAgree();
  void harmonyRulesAgreeWithTheCodesButForTheExceptions();
  void mendedStatements_data();
  void mendedStatements();
};

// The plural possession names the ő (his/her) form it builds on, and that is the form that the
// program asks for and accepts in the singular possession.
void TestExplanation::namesTheBuildersOwnerForm() {
  static const QRegularExpression ownerForm(
      QStringLiteral("the ő \\(his/her\\) form(?::|,) (\\w+)"),
      QRegularExpression::UseUnicodePropertiesOption);
  int named = 0;
  for (const Question& question : everyQuestion()) {
    const QString text = howIsItBuilt(question);
    const QString owner = builtState({question.nounIndex, 3, Possession::singular}).solution;
    for (const QRegularExpressionMatch& match : ownerForm.globalMatch(text)) {
      QVERIFY2(match.captured(1) == owner, qPrintable(where(question) + u' ' + text));
      ++named;
    }
    const BuildChain chain = buildChain(question);
    if (!chain.ownerForm.isEmpty()) QCOMPARE(chain.ownerForm, owner);
  }
  QVERIFY(named > 0);
}

// The endings named (back, front, front unrounded, front rounded) are those of the noun's class in
// the builder, and those that the suffix of the built form shows.
void TestExplanation::namesTheClassOfTheEndingUsed() {
  for (const Question& question : everyQuestion()) {
    const PossessiveState built = builtState(question);
    const std::optional<SuffixRules> rules = suffixRules(nounOf(question), built.suffixClass);
    if (!rules) continue;  // öcs: its forms are told one by one
    const QString text = howIsItBuilt(question);
    const std::set<QString> named = namedEndings(text);
    QVERIFY2(named.size() == 1, qPrintable(where(question) + u' ' + text));
    const QString& endings = *named.begin();
    const QString what = where(question) + u' ' + text;
    QVERIFY2(fits(endings, vowelGroup(rules->vowelClass)), qPrintable(what));
    const QString suffix = acceptedAnswers(question).value(0).mid(built.stem.size());
    if (const std::optional<VowelGroup> shown = shownGroup(suffix))
      QVERIFY2(fits(endings, *shown), qPrintable(what + QStringLiteral(" suffix ") + suffix));
    // After the plural marker only back and front are told apart (-tok, -tek).
    if (question.kind == Possession::plural)
      QVERIFY2(endings == QLatin1String("back") || endings == QLatin1String("front"),
               qPrintable(what));
  }
}

void TestExplanation::saysLinkingVowelOnlyWhereTheFormHasOne() {
  static const QRegularExpression linking(QStringLiteral("Linking vowel (\\w)\\."),
                                          QRegularExpression::UseUnicodePropertiesOption);
  for (const Question& question : everyQuestion()) {
    const PossessiveState built = builtState(question);
    const std::optional<SuffixRules> rules = suffixRules(nounOf(question), built.suffixClass);
    if (!rules) continue;
    const QString text = howIsItBuilt(question);
    const QString what = where(question) + u' ' + text;
    const BuildChain chain = buildChain(question);
    const bool afterConsonant = !isVowel(built.stem.back());
    // A linking vowel stands between a stem that ends in a consonant and a personal ending of én,
    // te, mi or ti, with no j.
    const bool hasOne = question.kind == Possession::singular && afterConsonant &&
                        question.person != 3 && question.person != 6;
    const QRegularExpressionMatch match = linking.match(text);
    QVERIFY2(match.hasMatch() == hasOne, qPrintable(what));
    // Beyond the stem sentence (út: short before a linking vowel), one statement at most.
    QVERIFY2(QStringView(text).sliced(firstSentence(text).size()).count(u"inking vowel") <= 1,
             qPrintable(what));
    if (hasOne) {
      QCOMPARE(chain.pieces.value(1), match.captured(1));
      QVERIFY2(!chain.pieces.contains(QStringLiteral("j")), qPrintable(what));
    }
    if (text.contains(QStringLiteral("No linking vowel after the final vowel")))
      QVERIFY2(!afterConsonant && question.kind == Possession::singular, qPrintable(what));
    QCOMPARE(text.contains(QStringLiteral("A j comes before the ending")) ||
                 text.contains(QStringLiteral("a j comes before the ending")),
             question.kind == Possession::singular && chain.pieces.contains(QStringLiteral("j")));
  }
}

// The stem sentence is told once for the noun, and the builder keeps to it in every form: the
// changed stem where the sentence says so, the other stem elsewhere.
void TestExplanation::stemSentenceHoldsForEveryFormOfTheNoun() {
  for (const Question& question : everyQuestion()) {
    const BuildChain chain = buildChain(question);
    if (chain.stemNote == StemNote::irregular) continue;
    const QString stem = builtState(question).stem;
    const QString what = where(question) + u' ' + howIsItBuilt(question);
    const bool beforeJ = chain.pieces.value(1) == QLatin1String("j") ||
                         QStringView(chain.pluralBase).mid(stem.size()).startsWith(u'j');
    switch (chain.stemNote) {
      case StemNote::unchanged:
        QVERIFY2(stem == chain.noun, qPrintable(what));
        break;
      case StemNote::lengthened:
      case StemNote::lastVowelDropped:
      case StemNote::longVowelShortened:
      case StemNote::ownStem:
        QVERIFY2(stem == chain.changedStem, qPrintable(what));
        QVERIFY2(firstSentence(howIsItBuilt(question)).contains(u'(' + chain.changedStem + u')'),
                 qPrintable(what));
        break;
      case StemNote::shortBeforeLinkingVowel:
        QVERIFY2((stem == chain.changedStem) == !chain.linkingVowel.isEmpty(), qPrintable(what));
        QVERIFY2((stem == chain.noun) == beforeJ, qPrintable(what));
        break;
      case StemNote::finalVowelChanged:
      case StemNote::finalVowelDropped:
        QVERIFY2(stem == (beforeJ ? chain.changedStem : chain.otherStem), qPrintable(what));
        break;
      case StemNote::vowelAdded:
        QVERIFY2(stem == (beforeJ ? chain.otherStem : chain.changedStem), qPrintable(what));
        break;
      case StemNote::irregular:
        break;
    }
  }
}

// No two sentences for one noun contradict each other: the stem is told alike for every form;
// vowel harmony is told in at most two ways (three groups and two), and an exception where two
// groups are told is one where three are told.
void TestExplanation::sentencesOfOneNounAgree() {
  std::map<int, std::set<QString>> stemSentences;
  std::map<int, std::set<QString>> harmonySentences;
  for (const Question& question : everyQuestion()) {
    const QString text = howIsItBuilt(question);
    const BuildChain chain = buildChain(question);
    if (chain.stemNote == StemNote::irregular) continue;
    stemSentences[question.nounIndex].insert(firstSentence(text));
    harmonySentences[question.nounIndex].insert(
        framework::feedback::harmonySentence(chain.harmony));
  }
  for (const auto& [noun, sentences] : stemSentences)
    QVERIFY2(sentences.size() == 1, qPrintable(nounOf({noun, 1, Possession::singular})));
  for (const auto& [noun, sentences] : harmonySentences) {
    const QString name = nounOf({noun, 1, Possession::singular});
    QVERIFY2(sentences.size() <= 2, qPrintable(name));
    const bool twoWayException =
        harmonyNote(name, builtState({noun, 1, Possession::singular}).suffixClass, false).reason ==
        framework::feedback::HarmonyNote::Reason::exception;
    const bool threeWayException =
        harmonyNote(name, builtState({noun, 1, Possession::singular}).suffixClass, true).reason ==
        framework::feedback::HarmonyNote::Reason::exception;
    QVERIFY2(!twoWayException || threeWayException, qPrintable(name));
  }
}

// What the plain rules of vowel harmony give a noun (with the last part of a compound deciding)
// matches the noun's class code but for a few nouns, and the program names exactly those as
// exceptions: híd and pulóver for back and front, könyv, föld and fül also for rounding.
void TestExplanation::harmonyRulesAgreeWithTheCodesButForTheExceptions() {
  using Reason = framework::feedback::HarmonyNote::Reason;
  QStringList twoWay;
  QStringList threeWay;
  int compounds = 0;
  for (const Question& question : everyGrammarQuestion()) {
    if (question.person != 1 || question.kind != Possession::singular) continue;
    const QString noun = nounOf(question);
    const int suffixClass = builtState(question).suffixClass;
    if (!suffixRules(noun, suffixClass)) continue;
    if (harmonyNote(noun, suffixClass, false).reason == Reason::exception) twoWay << noun;
    if (harmonyNote(noun, suffixClass, true).reason == Reason::exception) threeWay << noun;
    if (!decidingPart(noun).isEmpty()) ++compounds;
  }
  twoWay.sort();
  threeWay.sort();
  QCOMPARE(twoWay, QStringList({"híd", "pulóver"}));
  QCOMPARE(threeWay, QStringList({"föld", "fül", "híd", "könyv", "pulóver"}));
  QVERIFY(compounds >= 20);
  QCOMPARE(plainGroup(QStringLiteral("nap")), VowelGroup::back);
  QCOMPARE(plainGroup(QStringLiteral("taxi")), VowelGroup::back);
  QCOMPARE(plainGroup(QStringLiteral("sofőr")), VowelGroup::frontRounded);
  QCOMPARE(plainGroup(QStringLiteral("üveg")), VowelGroup::frontUnrounded);
  QCOMPARE(plainGroup(QStringLiteral("cím")), VowelGroup::frontUnrounded);
  QVERIFY(!plainGroup(QStringLiteral("xyz")));
}

void TestExplanation::mendedStatements_data() {
  QTest::addColumn<QString>("noun");
  QTest::addColumn<int>("person");
  QTest::addColumn<bool>("plural");
  QTest::addColumn<QString>("must");
  QTest::addColumn<QString>("mustNot");  // split at '|'
  QTest::newRow("barát builds on baráta, not on its ő form")
      << "barát" << 1 << true
      << "The plural possession builds on baráta: the ő (his/her) form, barátja, without its j."
      << "the ő (his/her) form: baráta|linking vowel";
  QTest::newRow("taxi: the a of -ja is no linking vowel")
      << "taxi" << 3 << true << "The plural possession builds on the ő (his/her) form: taxija."
      << "inking vowel";
  QTest::newRow("taxi singular") << "taxi" << 1 << false
                                 << "taxi takes back endings: its back vowel a decides, since i "
                                    "is neutral. No linking vowel after the final vowel."
                                 << "Back vowels";
  QTest::newRow("híd takes back endings: an exception")
      << "híd" << 1 << false
      << "híd takes back endings although its vowel, í, is front: an exception."
      << "híd has|Back vowels";
  QTest::newRow("barátnő: nő decides")
      << "barátnő" << 5 << false
      << "In the compound barátnő the last part, nő, decides: nő takes front rounded endings."
      << "back|barátnő has";
  QTest::newRow("születésnap: nap decides")
      << "születésnap" << 1 << false
      << "In the compound születésnap the last part, nap, decides: nap takes back endings."
      << "front|születésnap has";
  QTest::newRow("gáztűzhely: tűzhely decides")
      << "gáztűzhely" << 2 << false
      << "the last part, tűzhely, decides: tűzhely takes front unrounded endings."
      << "back";
  QTest::newRow("sofőr: its last vowel decides")
      << "sofőr" << 5 << false
      << "sofőr has back and front rounded vowels; the last one, ő, decides, so it takes front "
         "rounded endings."
      << "Front rounded vowels";
  QTest::newRow("dolog: the vowel drops in every possessive form")
      << "dolog" << 1 << true
      << "dolog: the vowel of the last syllable drops before every possessive suffix (dolg)."
      << "before a suffix";
  QTest::newRow("pohár: short in every possessive form")
      << "pohár" << 3 << false
      << "pohár: the long á becomes a before every possessive suffix (pohar)."
      << "before a suffix";
  QTest::newRow("anya: á, and any before j")
      << "anya" << 1 << false
      << "anya: the final a drops before j (any) and becomes á before the other possessive "
         "suffixes (anyá)."
      << "before a suffix";
  QTest::newRow("anya third person: the same sentence")
      << "anya" << 3 << false
      << "anya: the final a drops before j (any) and becomes á before the other possessive "
         "suffixes (anyá)."
      << "before a suffix";
  QTest::newRow("anya plural") << "anya" << 4 << true
                               << "becomes á before the other possessive suffixes (anyá)."
                               << "before a suffix|inking vowel";
  QTest::newRow("út where the stem stays")
      << "út" << 6 << false
      << "út: the long ú becomes u before a linking vowel (ut) and stays long before j."
      << "in this form";
  QTest::newRow("könyv takes e endings: an exception")
      << "könyv" << 1 << false
      << "könyv takes front unrounded endings although its vowel, ö, is rounded: an exception."
      << "könyv has";
  QTest::newRow("könyv: no exception where front is all that shows")
      << "könyv" << 3 << false << "könyv has a front vowel, so it takes front endings."
      << "exception";
  // The lexicon's own stems, told the same way.
  QTest::newRow("báty") << "báty" << 3 << false
                        << "báty: the stem stays as it is before j and becomes bátyá before the "
                           "other possessive suffixes. báty has a back vowel, so it takes back "
                           "endings."
                        << "inking vowel after";
  QTest::newRow("fiú") << "fiú" << 1 << false
                       << "fiú: the possessive suffixes follow the stem fi. fiú takes back "
                          "endings: its back vowel ú decides, since i is neutral. Linking vowel a."
                       << "fiú has";
  QTest::newRow("nagynéni") << "nagynéni" << 6 << false
                            << "nagynéni: an irregular noun; here its stem is nagynén. Singular "
                               "possession, ők (their): nagynén + jük."
                            << "endings";
  QTest::newRow("tükör plural: tek after the i")
      << "tükör" << 5 << true << "After the i of the plural the ending is tek, not tök."
      << "front rounded";
}

void TestExplanation::mendedStatements() {
  QFETCH(QString, noun);
  QFETCH(int, person);
  QFETCH(bool, plural);
  QFETCH(QString, must);
  QFETCH(QString, mustNot);
  const std::optional<int> index = nounIndex(noun);
  QVERIFY(index);
  const QString text =
      howIsItBuilt({*index, person, plural ? Possession::plural : Possession::singular});
  QVERIFY2(text.contains(must), qPrintable(text));
  for (const QString& wrong : mustNot.split(u'|'))
    QVERIFY2(!text.contains(wrong), qPrintable(text));
}

QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_explanation.moc"
