/*
 * Builds Hungarian possessive forms and compares them with written-out expectations, using Qt
 * Test. Most tests take a fresh PossessiveState from filledState, set one question with ask, then
 * read s.solution, the list from acceptedAnswers or the verdict of checkAnswer. Two tests keep one
 * state over several questions, because what an earlier question leaves behind must not change a
 * later result. The remaining tests work without that state: on suffix rules, on Question values
 * for nouns outside the bank, and on tab-separated text lines. Slots ending in _data supply the
 * table rows of the test with the same name.
 */
#include <QtTest>

#include "possessive/formbuilder.h"
#include "possessive/formtable.h"
#include "possessive/question.h"

using namespace possessive;

namespace {

// Exercise code for one thing owned. The tables write the codes for several things owned as plain
// numbers: 1, 2, 3, 11, 22 and 33 stand for 1a to 1f.
constexpr int singular = 7;  // 1+
// Under this code the person field chooses the plural form: anya with person 1 gives anyáim, and
// for fotel with person 1 foteljaid is refused because it belongs to person 2.
constexpr int mixed = 8;     // 1a-f

// Returns a new state by value, so a test or data row that calls this starts without traces of
// another one.
PossessiveState filledState() {
  PossessiveState s;
  fillNounBank(s.nouns);
  return s;
}

// Builds the question of noun row and person in sub-exercise exercise.
void ask(PossessiveState& s, int row, int person, int exercise) {
  // Both fields must be set before buildAnswer, which receives only the state and the exercise
  // code. Nothing else is reset here, so leftovers of an earlier question stay in s; the sweep and
  // the carry-over test depend on that.
  s.nounIndex = row;
  s.person = person;
  buildAnswer(s, exercise);
}

}  // namespace

// Qt Test finds the tests through the private slots and pairs a test with its data by name, so
// renaming a slot means renaming its _data partner too. Without the data function QFETCH has no
// column to read.
class TestFormBuilder : public QObject {
  Q_OBJECT

 private slots:
  void rulesGiveTheSuffixesOfEachClass_data();
  void rulesGiveTheSuffixesOfEachClass();
  void buildsTheExpectedForm_data();
  void buildsTheExpectedForm();
  void checksAnswers_data();
  void checksAnswers();
  void checkKeepsTheTrimmedAnswer();
  void everyBuiltFormIsAcceptedAndShownFirst();
  void nothingCarriesOverFromThePreviousQuestion_data();
  void nothingCarriesOverFromThePreviousQuestion();
  void formTableListsEveryQuestion();
  void buildsTheLexiconsForms_data();
  void buildsTheLexiconsForms();
  void explainsEveryForm();
  void namesAnswersReadFromOutside_data();
  void namesAnswersReadFromOutside();
};

void TestFormBuilder::rulesGiveTheSuffixesOfEachClass_data() {
  QTest::addColumn<int>("suffixClass");
  // Holds the six singular suffixes for persons 1 to 6, separated by single spaces. Qt Test turns
  // these plain literals into QString as UTF-8, so the source has to stay UTF-8 for the accented
  // rows to match.
  QTest::addColumn<QString>("suffixes");
  QTest::newRow("11") << 11 << "om od a unk otok uk";
  QTest::newRow("15") << 15 << "om od a unk otok uk";
  QTest::newRow("12") << 12 << "om od ja unk otok juk";
  QTest::newRow("21") << 21 << "am ad a unk atok uk";
  QTest::newRow("22") << 22 << "am ad ja unk atok juk";
  // From here to class 17 persons 1, 2, 4 and 5 have no linking vowel: m and d, where class 11 has
  // om and od.
  QTest::newRow("13") << 13 << "m d ja nk tok juk";
  QTest::newRow("14") << 14 << "m d ja nk tok juk";
  QTest::newRow("17") << 17 << "m d ja nk tok juk";
  QTest::newRow("31") << 31 << "em ed e ünk etek ük";
  QTest::newRow("32") << 32 << "em ed je ünk etek jük";
  QTest::newRow("41") << 41 << "öm öd e ünk ötök ük";
  QTest::newRow("42") << 42 << "öm öd je ünk ötök jük";
  QTest::newRow("33") << 33 << "m d je nk tek jük";
  QTest::newRow("34") << 34 << "m d je nk tek jük";
  // Differs from 33 and 34 in person 5 alone: tök instead of tek.
  QTest::newRow("43") << 43 << "m d je nk tök jük";
  // The suffixes equal those of class 12. The front-vowel variants of fotel, such as fotele, are
  // not part of these rules; checksAnswers covers them.
  QTest::newRow("fotel 65") << 65 << "om od ja unk otok juk";
}

void TestFormBuilder::rulesGiveTheSuffixesOfEachClass() {
  QFETCH(int, suffixClass);
  QFETCH(QString, suffixes);
  // Every row passes ház, whatever its tag says, so the suffix class alone makes the difference
  // between rows.
  const std::optional<SuffixRules> rules = suffixRules(QStringLiteral("ház"), suffixClass);
  // A failing QVERIFY returns from the test, so the optional is not dereferenced below when it is
  // empty.
  QVERIFY(rules);
  QStringList made;
  // Joining all six persons into one string lets a single comparison catch a wrong, missing or
  // misplaced suffix.
  for (int person = 1; person <= 6; ++person) made << singularSuffix(*rules, person).joined();
  QCOMPARE(made.join(u' '), suffixes);
  // This pair must give an empty optional, yet öcs still has forms (öccse, öcséi in the next
  // table). Callers therefore can't take missing rules to mean that a noun has no forms.
  QVERIFY(!suffixRules(QStringLiteral("öcs"), 55));
}

void TestFormBuilder::buildsTheExpectedForm_data() {
  // Position of the noun in the bank, for example 3 for dolog and 44 for óra. Inserting or moving
  // a noun in the bank shifts these numbers in all tables that use them.
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("exercise");
  QTest::addColumn<int>("person");
  // The one form that is shown as the solution. Other forms may be accepted as well; those are
  // listed in checksAnswers.
  QTest::addColumn<QString>("expected");
  // Worked examples.
  QTest::newRow("dolog 1+ 1") << 3 << singular << 1 << "dolgom";
  // The stem loses its second o before the ending: dolog becomes dolg, then dolg + aim. The
  // singular dolgom above uses the same short stem.
  QTest::newRow("dolog 1a") << 3 << 1 << 1 << "dolgaim";
  // A final a lengthens before the ending: óra becomes órá, then órá + i + tok.
  QTest::newRow("óra 1e") << 44 << 22 << 5 << "óráitok";
  QTest::newRow("kert 1f") << 28 << 33 << 6 << "kertjeik";
  QTest::newRow("barát 1d") << 12 << 11 << 4 << "barátaink";
  QTest::newRow("tükör 1+ 2") << 30 << singular << 2 << "tükröd";
  QTest::newRow("ajtó 1+ 3") << 32 << singular << 3 << "ajtaja";
  // The plural can't be derived by adding i to the singular form of person 3 here: ajtaja would
  // give ajtajai, but ajtói is expected.
  QTest::newRow("ajtó 1c") << 32 << 3 << 3 << "ajtói";
  // The vowel is short in utam but long in útja and in the plural útjaim, so one noun needs two
  // stems.
  QTest::newRow("út 1+ 1") << 96 << singular << 1 << "utam";
  QTest::newRow("út 1+ 3") << 96 << singular << 3 << "útja";
  QTest::newRow("út 1a") << 96 << 1 << 1 << "útjaim";
  // The final a is dropped before juk, while persons 1 and 4 below keep it as á: anyám, anyáink.
  QTest::newRow("anya 1+ 6") << 164 << singular << 6 << "anyjuk";
  QTest::newRow("anya 1+ 1") << 164 << singular << 1 << "anyám";
  QTest::newRow("anya 1d") << 164 << 11 << 4 << "anyáink";
  QTest::newRow("lecke 1e") << 48 << 22 << 5 << "leckéitek";
  QTest::newRow("kéz 1a") << 122 << 1 << 1 << "kezeim";
  // The doubled consonant belongs to the singular of person 3; the plural shown for the same
  // person goes back to öcs, giving öcséi.
  QTest::newRow("öcs 1+ 3") << 185 << singular << 3 << "öccse";
  QTest::newRow("öcs 1c") << 185 << 3 << 3 << "öcséi";
  // Edge cases.
  // Nouns ending in i show the j-form that textbooks teach; the form without j is accepted too.
  QTest::newRow("bicikli 1a") << 42 << 1 << 1 << "biciklijeim";
  QTest::newRow("kifli 1a") << 129 << 1 << 1 << "kiflijeim";
  QTest::newRow("taxi 1c") << 136 << 3 << 3 << "taxijai";
  QTest::newRow("apa 1f") << 171 << 33 << 6 << "apáik";
  QTest::newRow("apa 1+ 3") << 171 << singular << 3 << "apja";
  QTest::newRow("anya 1a-f 1") << 164 << mixed << 1 << "anyáim";
  QTest::newRow("híd 1d") << 97 << 11 << 4 << "hídjaink";
  // Person 4 shortens the vowel and person 6 on the next row keeps it long, so the stem depends on
  // the person even within the singular.
  QTest::newRow("híd 1+ 4") << 97 << singular << 4 << "hidunk";
  QTest::newRow("híd 1+ 6") << 97 << singular << 6 << "hídjuk";
  // Two stems again: ide before je, but idő before the plural im.
  QTest::newRow("idő 1+ 3") << 36 << singular << 3 << "ideje";
  QTest::newRow("idő 1a") << 36 << 1 << 1 << "időim";
  QTest::newRow("pohár 1+ 1") << 94 << singular << 1 << "poharam";
  QTest::newRow("étterem 1+ 5") << 100 << singular << 5 << "éttermetek";
  QTest::newRow("nyugalom 1a-f 5") << 210 << mixed << 5 << "nyugalmaitok";
  QTest::newRow("bank 1+ 6") << 13 << singular << 6 << "bankjuk";
  QTest::newRow("cipő 1+ 5") << 147 << singular << 5 << "cipőtök";
  QTest::newRow("sofőr 1b") << 132 << 2 << 2 << "sofőrjeid";
  QTest::newRow("öcs 1e") << 185 << 22 << 5 << "öcséitek";
  // The shown forms of fotel take back vowels, with j in the plural and without it in the singular
  // of person 1: foteljaid, fotelom.
  QTest::newRow("fotel 1b") << 81 << 2 << 2 << "foteljaid";
  QTest::newRow("fotel 1+ 1") << 81 << singular << 1 << "fotelom";
  QTest::newRow("virág 1+ 3") << 77 << singular << 3 << "virága";
}

void TestFormBuilder::buildsTheExpectedForm() {
  QFETCH(int, row);
  QFETCH(int, exercise);
  QFETCH(int, person);
  QFETCH(QString, expected);
  PossessiveState s = filledState();
  // The tables list exercise before person, while ask takes person before exercise. Both are int,
  // so a swap would compile and quietly ask another question.
  ask(s, row, person, exercise);
  QCOMPARE(s.solution, expected);
  // The question's own person is back, although the plural build passes through person 3.
  QCOMPARE(s.person, person);
}

void TestFormBuilder::checksAnswers_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("exercise");
  QTest::addColumn<int>("person");
  QTest::addColumn<QString>("answer");
  // The verdict expected from checkAnswer. Outer spaces are forgiven, but capitals, inner spaces
  // or tabs, and missing accents make an answer wrong.
  QTest::addColumn<bool>("right");
  QTest::newRow("spaces around") << 3 << singular << 1 << "  dolgom   " << true;
  QTest::newRow("capital") << 3 << singular << 1 << "Dolgom" << false;
  QTest::newRow("inner space") << 3 << singular << 1 << "dolg om" << false;
  QTest::newRow("tab inside") << 3 << singular << 1 << "dolg\tom" << false;
  QTest::newRow("empty") << 3 << singular << 1 << "" << false;
  QTest::newRow("the noun itself") << 3 << singular << 1 << " dolog" << false;
  QTest::newRow("accent missing") << 44 << 22 << 5 << "oraitok" << false;
  // Each accented letter is typed as a base letter plus a combining accent. It must count as the
  // composed óráitok, whereas the row above, with the accents left out, must not.
  QTest::newRow("decomposed accents")
      << 44 << 22 << 5 << QString::fromUtf8("o\u0301ra\u0301itok") << true;
  // fotel accepts back and front endings side by side, and the front plural with or without j:
  // foteljaim, foteljeim, foteleim. The back plural needs the j, so fotelaitok is refused further
  // down.
  QTest::newRow("fotel 1a-f 1 back") << 81 << mixed << 1 << "foteljaim" << true;
  QTest::newRow("fotel 1a-f 1 front") << 81 << mixed << 1 << "foteleim" << true;
  QTest::newRow("fotel 1a-f 1 front j") << 81 << mixed << 1 << "foteljeim" << true;
  QTest::newRow("fotel 1a-f 1 other person") << 81 << mixed << 1 << "foteljaid" << false;
  QTest::newRow("fotel 1e") << 81 << 22 << 5 << "foteleitek" << true;
  QTest::newRow("fotel 1e no j back") << 81 << 22 << 5 << "fotelaitok" << false;
  QTest::newRow("fotel 1+ 3") << 81 << singular << 3 << "fotele" << true;
  QTest::newRow("fotel 1+ 6") << 81 << singular << 6 << "fotelük" << true;
  QTest::newRow("fotel 1+ 4 front") << 81 << singular << 4 << "fotelünk" << true;
  QTest::newRow("fotel 1+ 1 plural form") << 81 << singular << 1 << "foteljaim" << false;
  // For virág and kar the form with j is an accepted alternative in persons 3 and 6, as in
  // virágjai and karja. It is refused for person 1: virágjaim and karjom are wrong.
  QTest::newRow("virág 1c j-form") << 77 << 3 << 3 << "virágjai" << true;
  QTest::newRow("virág 1c built") << 77 << 3 << 3 << "virágai" << true;
  QTest::newRow("virág 1a j-form") << 77 << 1 << 1 << "virágjaim" << false;
  QTest::newRow("virág 1+ 3 built") << 77 << singular << 3 << "virága" << true;
  QTest::newRow("virág 1+ 6 j-form") << 77 << singular << 6 << "virágjuk" << true;
  QTest::newRow("virág 1+ 3 plural form") << 77 << singular << 3 << "virágai" << false;
  QTest::newRow("kar 1f j-form") << 82 << 33 << 6 << "karjaik" << true;
  QTest::newRow("kar 1+ 3 j-form") << 82 << singular << 3 << "karja" << true;
  QTest::newRow("kar 1+ 1 j-form") << 82 << singular << 1 << "karjom" << false;
  QTest::newRow("pulóver 1a-f 3 j-form") << 109 << mixed << 3 << "pulóverjei" << true;
  QTest::newRow("pulóver 1+ 6 j-form") << 109 << singular << 6 << "pulóverjük" << true;
  QTest::newRow("pulóver 1+ 6 built") << 109 << singular << 6 << "pulóverük" << true;
  QTest::newRow("öcs 1c built") << 185 << 3 << 3 << "öcséi" << true;
  // The doubled consonant is accepted in the plural although öcséi is the form shown. The plural
  // öccsei must still fail when one thing is asked for, as the last öcs row checks.
  QTest::newRow("öcs 1c double cs") << 185 << 3 << 3 << "öccsei" << true;
  QTest::newRow("öcs 1f double cs") << 185 << 33 << 6 << "öccseik" << true;
  QTest::newRow("öcs 1a double cs") << 185 << 1 << 1 << "öccseim" << true;
  QTest::newRow("öcs 1e double cs") << 185 << 22 << 5 << "öccseitek" << true;
  QTest::newRow("öcs 1+ 3 plural form") << 185 << singular << 3 << "öccsei" << false;
  QTest::newRow("bicikli 1a j-form") << 42 << 1 << 1 << "biciklijeim" << true;
  QTest::newRow("bicikli 1c j-form") << 42 << 3 << 3 << "biciklijei" << true;
  // Nouns ending in i accept the plural both ways, biciklijeim and bicikliim. That freedom does
  // not reach the singular (kiflijem is wrong) or autó (autójaim is wrong).
  QTest::newRow("bicikli 1a without j") << 42 << 1 << 1 << "bicikliim" << true;
  QTest::newRow("taxi 1c without j") << 136 << 3 << 3 << "taxii" << true;
  QTest::newRow("taxi 1b j-form") << 136 << 2 << 2 << "taxijaid" << true;
  QTest::newRow("nappali 1e j-form") << 141 << 22 << 5 << "nappalijaitok" << true;
  QTest::newRow("szalámi 1f j-form") << 144 << 33 << 6 << "szalámijaik" << true;
  QTest::newRow("kifli 1+ 1 j-form") << 129 << singular << 1 << "kiflijem" << false;
  QTest::newRow("autó 1a j-form") << 33 << 1 << 1 << "autójaim" << false;
  // These two rows swap the vowel lengths of the correct útjaim and utam, so an answer with the
  // wrong stem can't slip through.
  QTest::newRow("út 1a short vowel") << 96 << 1 << 1 << "utjaim" << false;
  QTest::newRow("út 1+ 1 long vowel") << 96 << singular << 1 << "útam" << false;
}

void TestFormBuilder::checksAnswers() {
  QFETCH(int, row);
  QFETCH(int, exercise);
  QFETCH(int, person);
  QFETCH(QString, answer);
  QFETCH(bool, right);
  PossessiveState s = filledState();
  ask(s, row, person, exercise);
  QCOMPARE(checkAnswer(s, answer, exercise), right);
}

void TestFormBuilder::checkKeepsTheTrimmedAnswer() {
  PossessiveState s = filledState();
  // The arguments are row 44 (óra), person 5 and exercise code 22, which is 1e.
  ask(s, 44, 5, 22);
  QVERIFY(checkAnswer(s, QString::fromUtf8("  o\u0301ra\u0301itok "), 22));
  // checkAnswer also writes to the state: the stored answer has lost its outer spaces and has its
  // accents composed.
  QCOMPARE(s.answer, QStringLiteral("óráitok"));
  QVERIFY(!checkAnswer(s, QStringLiteral(" óra itok "), 22));
  // A wrong answer is stored too, and only its ends are trimmed; the inner space stays because it
  // is part of the mistake.
  QCOMPARE(s.answer, QStringLiteral("óra itok"));
}

void TestFormBuilder::everyBuiltFormIsAcceptedAndShownFirst() {
  // One state for the whole sweep, as in a run: each question is built on what the one before
  // left behind.
  PossessiveState s = filledState();
  // Each code runs with all six persons, including 1a to 1f with persons other than their own,
  // which makes 8 × 6 = 48 questions per noun.
  for (int exercise : {singular, 1, 2, 3, 11, 22, 33, mixed}) {
    for (int row = 0; row < nounCount; ++row) {
      for (int person = 1; person <= 6; ++person) {
        ask(s, row, person, exercise);
        // There are no data rows here to identify a failure, so this text names the noun, person
        // and code in the failure message.
        const QString where = QStringLiteral("%1 person %2 code %3")
                                  .arg(nounAt(s.nouns, row))
                                  .arg(person)
                                  .arg(exercise);
        // Has to come before the comparison below: value(0) of an empty list is an empty string,
        // which would equal an empty solution and hide that nothing was built.
        QVERIFY2(!s.solution.isEmpty(), qPrintable(where));
        const QStringList accepted = acceptedAnswers(s, exercise);
        QVERIFY2(accepted.value(0) == s.solution, qPrintable(where));
        // A set drops repeats, so the sizes agree only if no form is listed twice; a list such as
        // a, b, a would give 3 against 2.
        QVERIFY2(accepted.size() == QSet<QString>(accepted.begin(), accepted.end()).size(),
                 qPrintable(where));
        QVERIFY2(checkAnswer(s, s.solution, exercise), qPrintable(where));
        // The bare noun must be wrong for every question, so repeating the prompt never earns a
        // point.
        QVERIFY2(!checkAnswer(s, nounAt(s.nouns, row), exercise), qPrintable(where));
      }
    }
  }
}

// The column order differs from the tables above: the previous question comes first and the
// exercise code last, since both questions share it.
void TestFormBuilder::nothingCarriesOverFromThePreviousQuestion_data() {
  QTest::addColumn<int>("previousRow");
  QTest::addColumn<int>("previousPerson");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("person");
  QTest::addColumn<int>("exercise");
  // Asks dolog and then öcs, both for person 5 in 1e. The result must match öcs asked on its own.
  QTest::newRow("öcs 1e after dolog") << 3 << 5 << 185 << 5 << 22;
  QTest::newRow("öcs 1e after kert") << 28 << 5 << 185 << 5 << 22;
  QTest::newRow("fotel 1a-f after kert") << 28 << 3 << 81 << 2 << mixed;
  QTest::newRow("fotel 1+ after ház") << 16 << 1 << 81 << 5 << singular;
  QTest::newRow("öcs 1+ after kert") << 28 << 2 << 185 << 4 << singular;
}

void TestFormBuilder::nothingCarriesOverFromThePreviousQuestion() {
  QFETCH(int, previousRow);
  QFETCH(int, previousPerson);
  QFETCH(int, row);
  QFETCH(int, person);
  QFETCH(int, exercise);
  // The reference is built, not written down, so this test shows that history has no influence;
  // whether the form itself is correct is checked by the tables of expected forms.
  PossessiveState fresh = filledState();
  ask(fresh, row, person, exercise);
  PossessiveState s = filledState();
  ask(s, previousRow, previousPerson, exercise);
  // Runs on the same state without a reset in between, which is the situation under test.
  ask(s, row, person, exercise);
  QCOMPARE(s.solution, fresh.solution);
  // Compares the whole list including its order, so a leftover variant is noticed even when the
  // solution is right.
  QCOMPARE(acceptedAnswers(s, exercise), acceptedAnswers(fresh, exercise));
}

void TestFormBuilder::formTableListsEveryQuestion() {
  const QStringList lines = formTableLines();
  // One line for each noun, kind and person: nounCount nouns, singular and plural, six persons.
  QCOMPARE(lines.size(), nounCount * 2 * 6);
  // The fields are bank row, noun, person, kind, shown form and then the accepted forms. The shown
  // form therefore appears twice, as itself and as the first accepted one.
  QVERIFY(lines.contains(QStringLiteral("44\tóra\t5\tplural\tóráitok\tóráitok")));
  QVERIFY(lines.contains(QStringLiteral("3\tdolog\t1\tsingular\tdolgom\tdolgom")));
  // Three accepted forms follow the shown one, making eight fields, so a reader of this table must
  // allow for lines of different length.
  QVERIFY(lines.contains(
      QStringLiteral("81\tfotel\t6\tsingular\tfoteljuk\tfoteljuk\tfoteljük\tfotelük")));
  QVERIFY(lines.contains(QStringLiteral("185\töcs\t3\tplural\töcséi\töcséi\töccsei")));
  QVERIFY(lines.contains(
      QStringLiteral("42\tbicikli\t1\tplural\tbiciklijeim\tbiciklijeim\tbicikliim")));
  for (const QString& line : lines) {
    const QStringList fields = line.split(u'\t');
    // Guards the at() calls below, which need an existing index. Six is the minimum: five fixed
    // fields and at least one accepted form.
    QVERIFY2(fields.size() >= 6, qPrintable(line));
    QVERIFY2(fields.at(3) == QLatin1String("singular") || fields.at(3) == QLatin1String("plural"),
             qPrintable(line));
    QVERIFY2(fields.mid(5).contains(fields.at(4)), qPrintable(line));
  }
}

// The family words and other nouns of the gap text and the phrases, outside the bank, are built
// by the same rules: stems by name (báty, nagybátya, fiú), irregular forms (nagynéni, unokaöcs).
void TestFormBuilder::buildsTheLexiconsForms_data() {
  QTest::addColumn<QString>("noun");
  QTest::addColumn<QString>("singularForms");  // persons 1 to 6
  QTest::addColumn<QString>("pluralForms");
  QTest::newRow("báty") << "báty"
                        << "bátyám bátyád bátyja bátyánk bátyátok bátyjuk"
                        << "bátyáim bátyáid bátyái bátyáink bátyáitok bátyáik";
  // Neighbouring literals are joined without a separator, so the space at the end of a broken
  // piece is needed to keep two forms apart.
  QTest::newRow("nagybátya") << "nagybátya"
                             << "nagybátyám nagybátyád nagybátyja nagybátyánk nagybátyátok "
                                "nagybátyjuk"
                             << "nagybátyáim nagybátyáid nagybátyái nagybátyáink nagybátyáitok "
                                "nagybátyáik";
  // Persons 1 to 3 and the plural build on fia, while persons 4 and 6 have fiunk and fiuk. No form
  // keeps the long ú.
  QTest::newRow("fiú") << "fiú"
                       << "fiam fiad fia fiunk fiatok fiuk"
                       << "fiaim fiaid fiai fiaink fiaitok fiaik";
  // The final i disappears in the singular, leaving nagynén before je and nagynéné before m, d, nk
  // and tek.
  QTest::newRow("nagynéni") << "nagynéni"
                            << "nagynéném nagynénéd nagynénje nagynénénk nagynénétek nagynénjük"
                            << "nagynénéim nagynénéid nagynénéi nagynénéink nagynénéitek "
                               "nagynénéik";
  // Follows the pattern of öcs: a doubled consonant in the singular of persons 3 and 6, a single
  // one in the shown plural.
  QTest::newRow("unokaöcs") << "unokaöcs"
                            << "unokaöcsém unokaöcséd unokaöccse unokaöcsénk unokaöcsétek "
                               "unokaöccsük"
                            << "unokaöcséim unokaöcséid unokaöcséi unokaöcséink unokaöcséitek "
                               "unokaöcséik";
  QTest::newRow("unoka") << "unoka"
                         << "unokám unokád unokája unokánk unokátok unokájuk"
                         << "unokáim unokáid unokái unokáink unokáitok unokáik";
  QTest::newRow("unokahúg") << "unokahúg"
                            << "unokahúgom unokahúgod unokahúga unokahúgunk unokahúgotok "
                               "unokahúguk"
                            << "unokahúgaim unokahúgaid unokahúgai unokahúgaink unokahúgaitok "
                               "unokahúgaik";
  QTest::newRow("unokatestvér")
      << "unokatestvér"
      << "unokatestvérem unokatestvéred unokatestvére unokatestvérünk unokatestvéretek "
         "unokatestvérük"
      << "unokatestvéreim unokatestvéreid unokatestvérei unokatestvéreink unokatestvéreitek "
         "unokatestvéreik";
  // Person 5 ends in tök directly after ő but in tek after the plural i: igazgatónőtök,
  // igazgatónőitek.
  QTest::newRow("igazgatónő") << "igazgatónő"
                              << "igazgatónőm igazgatónőd igazgatónője igazgatónőnk "
                                 "igazgatónőtök igazgatónőjük"
                              << "igazgatónőim igazgatónőid igazgatónői igazgatónőink "
                                 "igazgatónőitek igazgatónőik";
  QTest::newRow("gyerek") << "gyerek"
                          << "gyerekem gyereked gyereke gyerekünk gyereketek gyerekük"
                          << "gyerekeim gyerekeid gyerekei gyerekeink gyerekeitek gyerekeik";
  QTest::newRow("haj") << "haj"
                       << "hajam hajad haja hajunk hajatok hajuk"
                       << "hajaim hajaid hajai hajaink hajaitok hajaik";
  QTest::newRow("anyós") << "anyós"
                         << "anyósom anyósod anyósa anyósunk anyósotok anyósuk"
                         << "anyósaim anyósaid anyósai anyósaink anyósaitok anyósaik";
  QTest::newRow("vizsga") << "vizsga"
                          << "vizsgám vizsgád vizsgája vizsgánk vizsgátok vizsgájuk"
                          << "vizsgáim vizsgáid vizsgái vizsgáink vizsgáitok vizsgáik";
}

void TestFormBuilder::buildsTheLexiconsForms() {
  QFETCH(QString, noun);
  QFETCH(QString, singularForms);
  QFETCH(QString, pluralForms);
  // Stays -1 when no question uses the noun. The loop has no break, so the last match would win if
  // there were several.
  int index = -1;
  for (const Question& question : everyGrammarQuestion())
    if (nounOf(question) == noun) index = question.nounIndex;
  // One check covers two failures: a noun that was not found (-1), and one found inside the bank,
  // whose indexes end at nounCount - 1.
  QVERIFY(index >= nounCount);
  // Possession::singular is the kind of possession and has to be qualified; a bare singular in
  // this file is the exercise code 7.
  for (const auto& [kind, forms] : {std::pair{Possession::singular, singularForms},
                                    std::pair{Possession::plural, pluralForms}}) {
    QStringList built;
    // Takes the first accepted form for each person. A missing form becomes an empty string and so
    // shows up as a mismatch in the joined text.
    for (int person = 1; person <= 6; ++person)
      built << acceptedAnswers(Question{index, person, kind}).value(0);
    QCOMPARE(built.join(u' '), forms);
  }
}

void TestFormBuilder::explainsEveryForm() {
  const QStringList lines = explanationLines();
  QCOMPARE(lines.size(), nounCount * 2 * 6);
  for (const QString& line : lines) {
    const QStringList fields = line.split(u'\t');
    // The fields are noun, person, kind and explanation. Requiring exactly four also ensures that
    // no explanation contains a tab of its own.
    QVERIFY2(fields.size() == 4, qPrintable(line));
    QVERIFY2(fields.at(3).startsWith(fields.at(0) + u':'), qPrintable(line));
  }
  // Compares the full wording and the position, so rewording an explanation or changing the first
  // noun of the bank means updating this text. The parts add up to bútorom.
  QCOMPARE(lines.first(),
           QStringLiteral("bútor\t1\tsingular\tbútor: the stem stays as it is. bútor has back "
                          "vowels, so it takes back endings. Linking vowel o. Singular "
                          "possession, én (my): bútor + o + m."));
  // Shows the plural built in two steps: taxija, then taxija + i = taxijai, the same form that
  // buildsTheExpectedForm expects for taxi in 1c.
  QVERIFY(lines.contains(QStringLiteral(
      "taxi\t3\tplural\ttaxi: the stem stays as it is. taxi takes back endings: its back vowel "
      "a decides, since i is neutral. The plural possession builds on the ő (his/her) form: "
      "taxija. Plural possession, ő (his/her): taxija + i (i marks several things owned).")));
}

void TestFormBuilder::namesAnswersReadFromOutside_data() {
  // Input of four tab-separated fields: noun, person, kind and the answer as typed.
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("named");  // the two fields added, or the error
  QTest::newRow("harmony") << "ház\t5\tplural\tházaitök"
                           << "vowelHarmony\tVowel harmony: ház has a back vowel, so it takes "
                              "back endings.";
  QTest::newRow("stem") << "anya\t3\tsingular\tanyaja"
                        << "stem\tStem: anya changes its stem before this ending.";
  // A right answer gets the code none and an empty message, so the expected text ends in a tab.
  // The spaces around the answer do not make it wrong.
  QTest::newRow("right") << "ház\t1\tsingular\t házam "
                         << "none\t";
  QTest::newRow("accent") << "óra\t1\tsingular\torám"
                          << "accent\tAccent in orám: o → ó.";
  QTest::newRow("capital") << "dolog\t1\tsingular\tDolgom"
                           << "capital\tCapital letter in Dolgom: D → d.";
  // A form that would be right for another person is reported as such, not as a spelling mistake.
  // The next row does the same for the other kind of possession.
  QTest::newRow("other person") << "ház\t1\tsingular\tházad"
                                << "otherPerson\tházad is the form for te (your); the picture "
                                   "asks for én (my).";
  QTest::newRow("other kind") << "ház\t1\tplural\tházam"
                              << "otherKind\tházam: one thing owned; the question asks for "
                                 "several: plural possession.";
  QTest::newRow("linking vowel") << "ház\t1\tsingular\tházm"
                                 << "linkingVowel\tLinking vowel: ház ends in a consonant, so a "
                                    "linking vowel comes before the ending.";
  QTest::newRow("-j-") << "bank\t3\tsingular\tbanka"
                       << "jMarker\t-j-: bank takes j before this ending.";
  // The noun is found although it lies outside the bank, so this lookup reaches the lexicon too.
  QTest::newRow("a word of the lexicon") << "fiú\t3\tsingular\tfiam"
                                         << "otherPerson\tfiam is the form for én (my); the "
                                            "picture asks for ő (his/her).";
  // From here on the input itself is unusable: an unknown noun, a person outside 1 to 6, an
  // unknown kind or too few fields. These rows expect an error in place of a result.
  QTest::newRow("unknown noun") << "xyz\t1\tsingular\tx"
                                << "error: unknown noun \"xyz\"";
  QTest::newRow("no such person") << "ház\t7\tsingular\tx"
                                  << "error: the person must be 1 to 6, not \"7\"";
  QTest::newRow("no such kind") << "ház\t1\tdual\tx"
                                << "error: the kind must be singular or plural, not \"dual\"";
  QTest::newRow("too few fields") << "ház\t1"
                                  << "error: expected noun, person, kind and answer, separated "
                                     "by tabs";
}

void TestFormBuilder::namesAnswersReadFromOutside() {
  QFETCH(QString, line);
  QFETCH(QString, named);
  QString error;
  const std::optional<QString> result = namedLine(line, &error);
  // The prefix exists only in the table, to mark rows that must fail. It is seven characters long,
  // hence mid(7) before comparing with the reported error.
  if (named.startsWith(QStringLiteral("error: "))) {
    QVERIFY(!result);
    QCOMPARE(error, named.mid(7));
    // Needed because the checks below require a result, which these rows must not have.
    return;
  }
  QVERIFY(result);
  // The input line comes back unchanged, with its original spaces, followed by a tab and the two
  // new fields.
  QCOMPARE(*result, line + u'\t' + named);
}

// Generates a main function without an application object, which is enough while no test needs an
// event loop. The include after it brings in the moc output that Q_OBJECT requires for a class
// defined in a source file.
QTEST_APPLESS_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
