#include <QtTest>
#include <map>
#include <random>
#include <set>

#include "framework/answertext.h"
#include "possessive/rulepractice.h"

using namespace possessive;

Q_DECLARE_METATYPE(possessive::MistakeKind)
Q_DECLARE_METATYPE(possessive::Possession)

namespace {

using Stem = RuleVariation::Stem;

bool accepted(const Question& question, const QString& form) {
  return acceptedAnswers(question).contains(framework::composed(form));
}

// A form built with the variation differs from every accepted answer.
bool variationChanges(const Question& question, const RuleVariation& variation) {
  return !accepted(question, builtState(question, variation).solution);
}

// The vowel class that the rules give the question's noun; 0 for öcs, which has no rules.
int vowelClassOf(const Question& question) {
  const auto rules = suffixRules(nounOf(question), builtState(question).suffixClass);
  return rules ? rules->vowelClass : 0;
}

// The variations of the build that change the rule of the kind, for a noun of the vowel class.
std::vector<RuleVariation> variationsOf(MistakeKind kind, int vowelClass) {
  std::vector<RuleVariation> variations;
  switch (kind) {
    case MistakeKind::stem:
      for (Stem stem : {Stem::notLengthened, Stem::notChanged, Stem::alwaysChanged}) {
        RuleVariation v;
        v.stem = stem;
        variations.push_back(v);
      }
      break;
    case MistakeKind::linkingVowel: {
      RuleVariation flip;
      flip.flipLinkingVowel = true;
      variations.push_back(flip);
      // Back-vowel nouns take o or a.
      if (vowelClass == 1 || vowelClass == 2) {
        RuleVariation other;
        other.vowelClass = 3 - vowelClass;
        variations.push_back(other);
      }
      break;
    }
    case MistakeKind::jMarker: {
      RuleVariation v;
      v.flipJ = true;
      variations.push_back(v);
      break;
    }
    case MistakeKind::vowelHarmony:
      for (int other = 1; other <= 4; ++other) {
        if (vowelGroup(other) == vowelGroup(vowelClass)) continue;
        RuleVariation whole;
        whole.vowelClass = other;
        RuleVariation ending;
        ending.endingVowelClass = other;
        variations.push_back(whole);
        variations.push_back(ending);
      }
      break;
    default:
      break;
  }
  return variations;
}

bool hasLongVowel(const QString& form) {
  return std::any_of(form.begin(), form.end(),
                     [](QChar c) { return QStringLiteral("áéíóőúű").contains(c); });
}

// The rule decides the cell, by the plain definition: a form built with that one rule changed
// differs from the right form. Another person and the other kind: their right forms are not right
// here; an accent: the right form has a long vowel.
bool decidesPlainly(MistakeKind kind, const Question& question) {
  const QString right = acceptedAnswers(question).value(0);
  switch (kind) {
    case MistakeKind::otherPerson:
      for (int person = 1; person <= 6; ++person)
        if (person != question.person &&
            !accepted(
                question,
                acceptedAnswers(Question{question.nounIndex, person, question.kind}).value(0)))
          return true;
      return false;
    case MistakeKind::otherKind: {
      const Possession other =
          question.kind == Possession::plural ? Possession::singular : Possession::plural;
      return !accepted(
          question, acceptedAnswers(Question{question.nounIndex, question.person, other}).value(0));
    }
    case MistakeKind::accent:
      return hasLongVowel(right);
    default: {
      const std::vector<RuleVariation> variations = variationsOf(kind, vowelClassOf(question));
      return std::any_of(variations.begin(), variations.end(),
                         [&](const RuleVariation& v) { return variationChanges(question, v); });
    }
  }
}

// The nouns in play in a run of the range: the nouns of the range but those taken out.
std::set<int> nounsOfRun(int last) {
  NounTable bank;
  fillNounBank(bank);
  takeOutExcluded(bank);
  std::set<int> nouns;
  for (int noun = 0; noun <= last; ++noun)
    if (inPlay(bank, noun)) nouns.insert(noun);
  return nouns;
}

struct Setting {
  const char* name;
  PracticeSetting setting;
};

const std::array<Setting, 4> settings{{
    {"1+", {Possession::singular, 0}},
    {"1a-f", {Possession::plural, 0}},
    {"1a", {Possession::plural, 1}},
    {"1e", {Possession::plural, 5}},
}};

}  // namespace

class RulePracticeTest : public QObject {
  Q_OBJECT

 private slots:
  void everyChosenCellIsDecidedByTheRuleAndNew_data();
  void everyChosenCellIsDecidedByTheRuleAndNew();
  void cellsAndNounsOfTheBank();
  void ruleSentencesAreTrue_data();
  void ruleSentencesAreTrue();
};

void RulePracticeTest::everyChosenCellIsDecidedByTheRuleAndNew_data() {
  QTest::addColumn<MistakeKind>("kind");
  QTest::addColumn<int>("setting");
  QTest::addColumn<int>("lastAsked");  // the ended run asked the nouns in play of 0 to this
  for (const MistakeKind kind : practisedKinds)
    for (std::size_t s = 0; s < settings.size(); ++s)
      for (const int last : {-1, standardLast, extendedLast})
        QTest::addRow("%s, %s, after 0-%d", qPrintable(ruleLabel(kind)), settings.at(s).name, last)
            << kind << static_cast<int>(s) << last;
}

// Over the whole bank: for each kind and each sub-exercise, after no run, a standard run and an
// extended run, a rule practice run asks ten questions in cells where the rule decides, of nouns
// that the run just ended did not ask.
void RulePracticeTest::everyChosenCellIsDecidedByTheRuleAndNew() {
  QFETCH(MistakeKind, kind);
  QFETCH(int, setting);
  QFETCH(int, lastAsked);
  const PracticeSetting& asked = settings.at(static_cast<std::size_t>(setting)).setting;
  const std::set<int> ended = nounsOfRun(lastAsked);
  std::mt19937 random(static_cast<std::uint32_t>(lastAsked + 7 * setting + 31 * int(kind)));
  const Pick pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const std::vector<Question> run = chooseRulePractice(kind, asked, ended, pick);
  // Ten questions, or as many as the nouns left give: after an extended run only the nouns that
  // a run takes out of play are new.
  if (int(run.size()) < rulePracticeLength) {
    const int nounsLeft = int(nounsToDrawFrom(kind, asked, ended).size());
    QCOMPARE(int(run.size()), kind == MistakeKind::otherPerson ? 2 * nounsLeft : nounsLeft);
    QVERIFY(lastAsked == extendedLast && run.size() >= 8);
  }

  std::set<int> nouns;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Question& q = run.at(i);
    const QString where = QStringLiteral("%1 %2 %3").arg(nounOf(q)).arg(q.person).arg(int(q.kind));
    QVERIFY2(ended.count(q.nounIndex) == 0, qPrintable(where + " was asked in the run"));
    QVERIFY2(decidesPlainly(kind, q), qPrintable(where + " is not decided by the rule"));
    QVERIFY2(ruleDecides(kind, q), qPrintable(where));
    if (kind == MistakeKind::otherKind)
      QCOMPARE(q.kind, i % 2 == 0 ? asked.kind
                                  : (asked.kind == Possession::plural ? Possession::singular
                                                                      : Possession::plural));
    else
      QCOMPARE(q.kind, asked.kind);
    if (asked.person != 0 && kind != MistakeKind::otherPerson) QCOMPARE(q.person, asked.person);
    if (kind == MistakeKind::otherPerson && i % 2 == 1) {
      // The same noun twice in a row, for two persons.
      QCOMPARE(q.nounIndex, run.at(i - 1).nounIndex);
      QVERIFY(q.person != run.at(i - 1).person);
      continue;
    }
    QVERIFY2(nouns.insert(q.nounIndex).second, qPrintable(where + " comes twice"));
  }
}

// How many cells of the bank each rule decides, and how many nouns a rule practice run can draw
// from in each sub-exercise (whole bank / after a standard run); every rule fills its run after a
// standard run.
void RulePracticeTest::cellsAndNounsOfTheBank() {
  const std::set<int> standardRun = nounsOfRun(standardLast);
  for (const MistakeKind kind : practisedKinds) {
    std::map<Possession, int> cells;
    std::set<std::tuple<int, int, Possession>> decided;  // noun, person, kind
    for (const Question& question : everyQuestion())
      if (ruleDecides(kind, question)) {
        QVERIFY2(decidesPlainly(kind, question), qPrintable(nounOf(question)));
        ++cells[question.kind];
        decided.insert({question.nounIndex, question.person, question.kind});
      }
    QString line = ruleLabel(kind) + QStringLiteral(": cells singular %1, plural %2; nouns")
                                         .arg(cells[Possession::singular])
                                         .arg(cells[Possession::plural]);
    for (const Setting& s : settings) {
      const auto afterStandard = nounsToDrawFrom(kind, s.setting, standardRun);
      std::set<int> all;
      for (const auto& [noun, person, possession] : decided) {
        const bool personFits =
            s.setting.person == 0 || kind == MistakeKind::otherPerson || person == s.setting.person;
        const bool kindFits = possession == s.setting.kind || kind == MistakeKind::otherKind;
        if (personFits && kindFits && nounOf(Question{noun, 1, possession}) != u"öcs")
          all.insert(noun);
      }
      // The nouns to draw from are those with a decided cell that the run did not ask.
      std::set<int> expected;
      std::set_difference(all.begin(), all.end(), standardRun.begin(), standardRun.end(),
                          std::inserter(expected, expected.begin()));
      QCOMPARE(std::set<int>(afterStandard.begin(), afterStandard.end()), expected);
      QVERIFY(int(afterStandard.size()) >= rulePracticeLength);
      line += QStringLiteral(" %1 %2/%3")
                  .arg(QLatin1String(s.name))
                  .arg(all.size())
                  .arg(afterStandard.size());
    }
    qInfo("%s", qPrintable(line));
  }
}

void RulePracticeTest::ruleSentencesAreTrue_data() {
  QTest::addColumn<MistakeKind>("kind");
  QTest::addColumn<Possession>("asked");
  QTest::addColumn<QStringList>("forms");  // as a grammar book gives them
  const auto one = Possession::singular;
  const auto several = Possession::plural;
  using K = MistakeKind;
  QTest::newRow("stem, singular") << K::stem << one
                                  << QStringList{"óra: órám", "pohár: poharam", "dolog: dolgom"};
  QTest::newRow("stem, plural") << K::stem << several
                                << QStringList{"óra: óráim", "pohár: poharaim", "dolog: dolgaim"};
  QTest::newRow("linking vowel, singular")
      << K::linkingVowel << one << QStringList{"ház: házam", "kert: kertem", "autó: autóm"};
  QTest::newRow("linking vowel, plural")
      << K::linkingVowel << several << QStringList{"ház: házaim", "kert: kertjeim", "autó: autóim"};
  QTest::newRow("-j-, singular") << K::jMarker << one
                                 << QStringList{"autó: autója", "bank: bankja", "ház: háza"};
  QTest::newRow("-j-, plural") << K::jMarker << several
                               << QStringList{"bank: bankjaim", "ház: házaim", "autó: autóim"};
  QTest::newRow("vowel harmony, singular")
      << K::vowelHarmony << one
      << QStringList{"ház: házam", "kert: kertem", "tükör: tükröm", "híd: hidam"};
  QTest::newRow("vowel harmony, plural")
      << K::vowelHarmony << several
      << QStringList{"ház: házaim", "kert: kertjeim", "tükör: tükreim", "híd: hídjaim"};
  QTest::newRow("another person, singular")
      << K::otherPerson << one << QStringList{"házam my", "házad your", "háza his/her"};
  QTest::newRow("another person, plural")
      << K::otherPerson << several << QStringList{"házaim my", "házaid your", "házai his/her"};
  QTest::newRow("the other kind") << K::otherKind << several
                                  << QStringList{"(ház: házam)", "(ház: házaim)"};
  QTest::newRow("accent, singular")
      << K::accent << one << QStringList{"kávé: kávém", "hajó: hajóm"};
  QTest::newRow("accent, plural") << K::accent << several
                                  << QStringList{"kávé: kávéim", "hajó: hajóim"};
}

// Each rule is stated in one sentence that names it first, with its examples as a grammar book
// forms them.
void RulePracticeTest::ruleSentencesAreTrue() {
  QFETCH(MistakeKind, kind);
  QFETCH(Possession, asked);
  QFETCH(QStringList, forms);
  const QString sentence = ruleSentence(kind, asked);
  QVERIFY2(sentence.startsWith(ruleLabel(kind) + QStringLiteral(": ")), qPrintable(sentence));
  QCOMPARE(sentence.count(QStringLiteral(". ")), 0);
  QVERIFY(sentence.endsWith(u'.'));
  for (const QString& form : forms)
    QVERIFY2(sentence.contains(form), qPrintable(sentence + " lacks " + form));
}

QTEST_APPLESS_MAIN(RulePracticeTest)
#include "tst_rulepractice.moc"
