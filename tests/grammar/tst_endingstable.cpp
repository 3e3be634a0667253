/*
 * Checks the table from endingsTable() in three ways: whole columns of endings against fixed
 * lists, each example noun against the question and answer code, and the notes against fixed
 * sentences. Qt Test calls a slot ending in _data first, then runs the slot of the same name once
 * for each row, which reads its values with QFETCH. Each test builds its own table, so the tests
 * share no state and need no order. Sections are looked up by title, so the titles below must
 * match the table's letter for letter.
 */
#include <QtTest>

#include "grammar/endingstable.h"
#include "grammar/question.h"

using namespace grammar;

namespace {

const QString afterConsonant = QStringLiteral("Singular possession, after a consonant");
const QString afterVowel = QStringLiteral("Singular possession, after a vowel");
// This section has rows for ő and ők alone, so its expected lists hold two endings; the plural
// section with -j- has six.
const QString withJ = QStringLiteral("Singular possession with -j- after a consonant (ő, ők)");
const QString pluralAfterConsonant = QStringLiteral("Plural possession, after a consonant");
const QString pluralWithJ = QStringLiteral("Plural possession with -j- after a consonant");
const QString pluralAfterVowel = QStringLiteral("Plural possession, after a vowel");

// The result points into the table passed in, so the caller must keep that table in a variable
// while using it. Null means that no title matched.
const EndingsSection* sectionTitled(const EndingsTable& table, const QString& title) {
  for (const EndingsSection& section : table.sections)
    if (section.title == title) return &section;
  return nullptr;
}

// Reads one column from top to bottom, so the result follows the row order of the section.
QStringList endingsOf(const EndingsSection& section, int column) {
  QStringList endings;
  for (const auto& row : section.rows) endings << row.at(static_cast<std::size_t>(column)).ending;
  return endings;
}

}  // namespace

class EndingsTableTest : public QObject {
  Q_OBJECT

 private slots:
  void endingsAsAGrammarBookGivesThem_data();
  void endingsAsAGrammarBookGivesThem();
  void everyExampleIsTheBuildersForm();
  void stemChangesAndNotes_data();
  void stemChangesAndNotes();
};

// Column 0 holds back-vowel nouns, 1 front unrounded and 2 front rounded. Whole lists are
// compared, so a missing ending or a changed order fails too.
void EndingsTableTest::endingsAsAGrammarBookGivesThem_data() {
  QTest::addColumn<QString>("part");
  QTest::addColumn<int>("column");
  QTest::addColumn<QStringList>("endings");  // én to ők, or ő and ők
  QTest::newRow("back, after a consonant")
      << afterConsonant << 0 << QStringList{"-om", "-od", "-a", "-unk", "-otok", "-uk"};
  QTest::newRow("back, -j-") << withJ << 0 << QStringList{"-ja", "-juk"};
  QTest::newRow("back, after a vowel")
      << afterVowel << 0 << QStringList{"-m", "-d", "-ja", "-nk", "-tok", "-juk"};
  QTest::newRow("back, plural") << pluralAfterConsonant << 0
                                << QStringList{"-aim", "-aid", "-ai", "-aink", "-aitok", "-aik"};
  QTest::newRow("back, plural with -j-")
      << pluralWithJ << 0 << QStringList{"-jaim", "-jaid", "-jai", "-jaink", "-jaitok", "-jaik"};
  QTest::newRow("back, plural after a vowel")
      << pluralAfterVowel << 0 << QStringList{"-im", "-id", "-i", "-ink", "-itok", "-ik"};
  QTest::newRow("front unrounded, after a consonant")
      << afterConsonant << 1 << QStringList{"-em", "-ed", "-e", "-ünk", "-etek", "-ük"};
  QTest::newRow("front unrounded, plural")
      << pluralAfterConsonant << 1 << QStringList{"-eim", "-eid", "-ei", "-eink", "-eitek", "-eik"};
  // Differs from the unrounded column just in the linking vowel: -öm, -öd, -ötök for -em, -ed,
  // -etek.
  QTest::newRow("front rounded, after a consonant")
      << afterConsonant << 2 << QStringList{"-öm", "-öd", "-e", "-ünk", "-ötök", "-ük"};
  QTest::newRow("front rounded, -j-") << withJ << 2 << QStringList{"-je", "-jük"};
  QTest::newRow("front rounded, after a vowel")
      << afterVowel << 2 << QStringList{"-m", "-d", "-je", "-nk", "-tök", "-jük"};
  // The plural i comes before the last syllable, so it is -itek here, though the singular after a
  // vowel has -tök.
  QTest::newRow("front rounded, plural after a vowel")
      << pluralAfterVowel << 2 << QStringList{"-im", "-id", "-i", "-ink", "-itek", "-ik"};
}

void EndingsTableTest::endingsAsAGrammarBookGivesThem() {
  QFETCH(QString, part);
  QFETCH(int, column);
  QFETCH(QStringList, endings);
  const EndingsTable table = endingsTable();
  const EndingsSection* section = sectionTitled(table, part);
  // QVERIFY leaves the function on failure, so the null pointer is not dereferenced below.
  QVERIFY(section);
  QCOMPARE(endingsOf(*section, column), endings);
}

// Each cell's noun is one of the bank whose right form, as the builder makes it and the check
// accepts it alone, is the noun and the ending; its vowels are those of the column.
void EndingsTableTest::everyExampleIsTheBuildersForm() {
  const EndingsTable table = endingsTable();
  // Without this count an empty table would pass, as the loops would have nothing to check.
  QCOMPARE(table.sections.size(), std::size_t{6});
  // Indexed by column. The rounded set includes the unrounded front vowels, since a noun may mix
  // them; a back noun with e or i fails.
  const std::array<QString, 3> vowels{"aáoóuú", "eéií", "eéiíöőüű"};
  for (const EndingsSection& section : table.sections)
    for (std::size_t row = 0; row < section.rows.size(); ++row)
      for (std::size_t column = 0; column < 3; ++column) {
        const EndingCell& cell = section.rows.at(row).at(column);
        const QString where = section.title + u' ' + cell.ending;
        QVERIFY2(!cell.noun.isEmpty(), qPrintable(where));
        // mid(1) drops the hyphen, so -om adds "om". A noun whose stem changes cannot be an
        // example: ház with -om would give "házom", not házam.
        QCOMPARE(cell.form, cell.noun + cell.ending.mid(1));
        for (const QChar letter : cell.noun)
          if (QStringLiteral("aáoóuúeéiíöőüű").contains(letter))
            QVERIFY2(vowels.at(column).contains(letter), qPrintable(where + u' ' + cell.noun));
        bool inBank = false;
        for (int noun = 0; noun < nounCount && !inBank; ++noun) {
          // The row index also picks the person, so persons needs an entry for each row.
          // Possession comes from the start of the title: "Plural possession, after a vowel" asks
          // for the plural.
          const Question question{noun, section.persons.at(row),
                                  section.title.startsWith(QStringLiteral("Plural"))
                                      ? Possession::plural
                                      : Possession::singular};
          // Comparing with a list of one rejects a noun for which a second form is accepted as
          // well.
          inBank =
              nounOf(question) == cell.noun && acceptedAnswers(question) == QStringList{cell.form};
        }
        QVERIFY2(inBank, qPrintable(where + u' ' + cell.form));
      }
}

void EndingsTableTest::stemChangesAndNotes_data() {
  QTest::addColumn<QString>("line");
  QTest::newRow("a for o") << "Some back-vowel nouns link with a instead of o: ház → házam, "
                              "házad, házatok.";
  QTest::newRow("lengthened") << "A final a or e mostly gets long: szálloda → szállodám, "
                                 "szállodája, szállodáim.";
  QTest::newRow("vowel dropped")
      << "Some nouns drop the last vowel of the stem: dolog → dolgom, dolga, dolgaim.";
  QTest::newRow("vowel shortened")
      << "Some nouns shorten the long vowel of the stem: kanál → kanalam, kanala, kanalaim.";
  QTest::newRow("short before a linking vowel")
      << "In a few nouns the long vowel gets short before a linking vowel: út → utam, but útja, "
         "útjaim.";
  QTest::newRow("final vowel changed")
      << "In a few nouns a final ó or ő becomes a or e in the ő and ők forms: ajtó → ajtaja, but "
         "ajtóm, ajtóim.";
  QTest::newRow("final vowel dropped")
      << "In a few nouns a final a drops in the ő and ők forms: anya → anyja, but anyám, anyáim.";
}

// The stem changes, one example each, and the back nouns that link with a, as a grammar book
// gives the forms.
void EndingsTableTest::stemChangesAndNotes() {
  QFETCH(QString, line);
  const EndingsTable table = endingsTable();
  // contains on a string list matches a whole entry, not a part of one, so each expected line must
  // be complete. Joining the lists lets a line stand in either.
  QVERIFY2((table.notes + table.stemChanges).contains(line),
           qPrintable((table.notes + table.stemChanges).join(u'\n')));
}

QTEST_APPLESS_MAIN(EndingsTableTest)
#include "tst_endingstable.moc"
