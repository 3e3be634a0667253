/*
 * Checks the table of Hungarian possessive endings first as data and then as the window shows it.
 * The data tests build a fresh EndingsTable, compare its endings and notes with fixed text, and
 * try its example cells against the answers that the question builder accepts. The window tests
 * open an EndingsWindow and read it through the accessibility interface, the clipboard and the
 * column widths. Both halves find their place by the same part titles, so rewording a title in the
 * table breaks tests in both.
 */
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "possessive/endingstable.h"
#include "possessive/endingswindow.h"
#include "possessive/question.h"

using namespace possessive;

namespace {

// Titles are compared whole, so they have to match those of the table letter for letter.
const QString afterConsonant = QStringLiteral("Singular possession, after a consonant");
const QString afterVowel = QStringLiteral("Singular possession, after a vowel");
const QString withJ = QStringLiteral("Singular possession with -j- after a consonant (ő, ők)");
const QString pluralAfterConsonant = QStringLiteral("Plural possession, after a consonant");
const QString pluralWithJ = QStringLiteral("Plural possession with -j- after a consonant");
const QString pluralAfterVowel = QStringLiteral("Plural possession, after a vowel");

// The result points into the table passed in, so that table must outlive it; a temporary straight
// from endingsTable() would leave the pointer dangling. Without an exact match the result is null.
const EndingsSection* sectionTitled(const EndingsTable& table, const QString& title) {
  for (const EndingsSection& section : table.sections)
    if (section.title == title) return &section;
  return nullptr;
}

// Walks one column down the rows, so the list keeps the section's order of persons: column 0 of
// the part after a consonant gives -om, -od, -a, -unk, -otok, -uk.
QStringList endingsOf(const EndingsSection& section, int column) {
  QStringList endings;
  for (const auto& row : section.rows) endings << row.at(static_cast<std::size_t>(column)).ending;
  return endings;
}

// The accessible cell of the table in the row and column that a screen reader names by their
// headers, in the part.
QAccessibleInterface* cellOf(QAccessibleTableInterface* table, const QString& part,
                             const QString& person, const QString& column) {
  // Once the title is met the flag stays set for all later rows, so the first row of the person
  // from there on wins. Part and person must therefore be a pair the table has: én under the
  // singular -j- part would run on into a later part.
  bool inPart = false;
  for (int row = 0; row < table->rowCount(); ++row) {
    QAccessibleInterface* first = table->cellAt(row, 0);
    // The title is looked for in the first cell of a row. It is needed because "én (my)" heads a
    // row in more than one part, and the row header alone would lead to the first of them.
    if (first && first->text(QAccessible::Name) == part) inPart = true;
    if (!inPart || table->rowDescription(row) != person) continue;
    for (int c = 0; c < table->columnCount(); ++c)
      if (table->columnDescription(c) == column) return table->cellAt(row, c);
  }
  return nullptr;
}

}  // namespace

// QtTest runs the private slots in the order declared and pairs a test with its rows by the _data
// suffix, so renaming one of a pair means renaming both.
class EndingsTest : public QObject {
  Q_OBJECT

 private slots:
  void endingsAsAGrammarBookGivesThem_data();
  void endingsAsAGrammarBookGivesThem();
  void everyExampleIsTheBuildersForm();
  void stemChangesAndNotes_data();
  void stemChangesAndNotes();
  void windowReadsAsATable_data();
  void windowReadsAsATable();
  void windowCopiesAndShowsEveryColumnWhole();
};

// Column 0 is back, 1 front unrounded and 2 front rounded. Values are streamed in the order and
// with the types of the addColumn calls, which QFETCH relies on.
void EndingsTest::endingsAsAGrammarBookGivesThem_data() {
  QTest::addColumn<QString>("part");
  QTest::addColumn<int>("column");
  QTest::addColumn<QStringList>("endings");  // én to ők, or ő and ők
  QTest::newRow("back, after a consonant")
      << afterConsonant << 0 << QStringList{"-om", "-od", "-a", "-unk", "-otok", "-uk"};
  // This part has rows for ő and ők only, hence two endings instead of six.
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
  // Only -öm, -öd and -ötök show the rounded vowel; the ending for ő is -e, as in the front
  // unrounded column.
  QTest::newRow("front rounded, after a consonant")
      << afterConsonant << 2 << QStringList{"-öm", "-öd", "-e", "-ünk", "-ötök", "-ük"};
  QTest::newRow("front rounded, -j-") << withJ << 2 << QStringList{"-je", "-jük"};
  QTest::newRow("front rounded, after a vowel")
      << afterVowel << 2 << QStringList{"-m", "-d", "-je", "-nk", "-tök", "-jük"};
  // The ending for ti is -itek, although the singular after a vowel has -tök: after the plural i
  // this column has no rounded vowel.
  QTest::newRow("front rounded, plural after a vowel")
      << pluralAfterVowel << 2 << QStringList{"-im", "-id", "-i", "-ink", "-itek", "-ik"};
}

void EndingsTest::endingsAsAGrammarBookGivesThem() {
  QFETCH(QString, part);
  QFETCH(int, column);
  QFETCH(QStringList, endings);
  const EndingsTable table = endingsTable();
  const EndingsSection* section = sectionTitled(table, part);
  // A failed check returns from the test here, before the null pointer is dereferenced below.
  QVERIFY(section);
  // Comparing whole lists checks order and length too, so a missing, extra or swapped person
  // fails.
  QCOMPARE(endingsOf(*section, column), endings);
}

// Each cell's noun is one of the bank whose right form, as the builder makes it and the check
// accepts it alone, is the noun and the ending; its vowels are those of the column.
void EndingsTest::everyExampleIsTheBuildersForm() {
  const EndingsTable table = endingsTable();
  // The count comes first because the loops below would pass without checking anything on an empty
  // table.
  QCOMPARE(table.sections.size(), std::size_t{6});
  // Indexed by column. The i and í are missing from the back set, so a mixed noun such as taxi is
  // refused as an example there even though it takes back endings. The last set lets e, é, i and í
  // stand beside the rounded vowels.
  const std::array<QString, 3> vowels{"aáoóuú", "eéií", "eéiíöőüű"};
  for (const EndingsSection& section : table.sections)
    for (std::size_t row = 0; row < section.rows.size(); ++row)
      for (std::size_t column = 0; column < 3; ++column) {
        const EndingCell& cell = section.rows.at(row).at(column);
        const QString where = section.title + u' ' + cell.ending;
        QVERIFY2(!cell.noun.isEmpty(), qPrintable(where));
        // Dropping the hyphen leaves the letters to append. The noun must take them unchanged,
        // which rules out nouns whose stem changes: szálloda with -m would give szállodam, but its
        // form is szállodám.
        QCOMPARE(cell.form, cell.noun + cell.ending.mid(1));
        for (const QChar letter : cell.noun)
          if (QStringLiteral("aáoóuúeéiíöőüű").contains(letter))
            QVERIFY2(vowels.at(column).contains(letter), qPrintable(where + u' ' + cell.noun));
        bool inBank = false;
        // The cell holds only the noun's text, so its index is searched for, stopping at the first
        // noun that fits.
        for (int noun = 0; noun < nounCount && !inBank; ++noun) {
          // The person comes from the section and not from the row number, since the rows of a -j-
          // part for ő and ők do not start at én.
          const Question question{noun, section.persons.at(row),
                                  section.title.startsWith(QStringLiteral("Plural"))
                                      ? Possession::plural
                                      : Possession::singular};
          // Comparing with a list of one demands that the form be the sole accepted answer; a noun
          // with two accepted forms does not count.
          inBank =
              nounOf(question) == cell.noun && acceptedAnswers(question) == QStringList{cell.form};
        }
        QVERIFY2(inBank, qPrintable(where + u' ' + cell.form));
      }
}

// Each row is one complete line of the table's text, so a change of wording or punctuation there
// has to be made here as well.
void EndingsTest::stemChangesAndNotes_data() {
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
void EndingsTest::stemChangesAndNotes() {
  QFETCH(QString, line);
  const EndingsTable table = endingsTable();
  // The two lists are joined, so it does not matter which of them holds the line. The search is
  // for a whole entry, not for part of one, and a failure prints all the lines there are.
  QVERIFY2((table.notes + table.stemChanges).contains(line),
           qPrintable((table.notes + table.stemChanges).join(u'\n')));
}

// Person and column are the header texts as the window shows them, translation included.
void EndingsTest::windowReadsAsATable_data() {
  QTest::addColumn<QString>("part");
  QTest::addColumn<QString>("person");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("ending");
  QTest::newRow("én, back") << afterConsonant << "én (my)"
                            << "back"
                            << "-om";
  QTest::newRow("te, back") << afterConsonant << "te (your)"
                            << "back"
                            << "-od";
  QTest::newRow("ő, back") << afterConsonant << "ő (his/her)"
                           << "back"
                           << "-a";
  QTest::newRow("ő, back, -j-") << withJ << "ő (his/her)"
                                << "back"
                                << "-ja";
  QTest::newRow("mi, back") << afterConsonant << "mi (our)"
                            << "back"
                            << "-unk";
  QTest::newRow("ti, back") << afterConsonant << "ti (your, plural)"
                            << "back"
                            << "-otok";
  QTest::newRow("ők, back, -j-") << withJ << "ők (their)"
                                 << "back"
                                 << "-juk";
  QTest::newRow("én, back, plural") << pluralAfterConsonant << "én (my)"
                                    << "back"
                                    << "-aim";
  QTest::newRow("ti, back, plural") << pluralAfterConsonant << "ti (your, plural)"
                                    << "back"
                                    << "-aitok";
  QTest::newRow("ők, back, plural") << pluralAfterConsonant << "ők (their)"
                                    << "back"
                                    << "-aik";
  // The one row outside the back column: a lookup that ignored the column header would come back
  // with -otok instead of -ötök.
  QTest::newRow("ti, front rounded") << afterConsonant << "ti (your, plural)"
                                     << "front rounded"
                                     << "-ötök";
}

// A screen reader finds each cell by its row and column headers within its part, and reads the
// ending with its example.
void EndingsTest::windowReadsAsATable() {
  QFETCH(QString, part);
  QFETCH(QString, person);
  QFETCH(QString, column);
  QFETCH(QString, ending);
  EndingsWindow window(nullptr);
  window.show();
  // The wait fails the test on a timeout, so nothing below reads a window that has not appeared.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
  QVERIFY(table);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Possessive endings"));
  QAccessibleTableInterface* cells = table->tableInterface();
  QVERIFY(cells);
  QAccessibleInterface* cell = cellOf(cells, part, person, column);
  QVERIFY(cell);
  const QString name = cell->text(QAccessible::Name);
  // For the first data row the name has to begin "Singular possession, after a consonant, én (my),
  // back: -om, ". Titles and persons contain commas themselves, so the form is taken below as the
  // last piece, counted from the end.
  QVERIFY2(name.startsWith(QStringLiteral("%1, %2, %3: %4, ").arg(part, person, column, ending)),
           qPrintable(name));
  // The example: a noun, and its form with the ending.
  QVERIFY2(name.section(QStringLiteral(", "), -1).endsWith(ending.mid(1)), qPrintable(name));
}

// Copy puts the whole table on the clipboard as text; Ctrl+C copies the cell in hand. Every column
// reads whole without scrolling sideways.
void EndingsTest::windowCopiesAndShowsEveryColumnWhole() {
  EndingsWindow window(nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first, so text left from before cannot pass for the result of the click.
  clipboard->clear();
  // The button is found by its object name, which the window has to keep.
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("copyEndingsButton")),
                    Qt::LeftButton);
  const QString copied = clipboard->text();
  // The leading tab leaves the corner above the row headers empty, so the column names line up
  // with the endings.
  QVERIFY(copied.startsWith(QStringLiteral("\tback\tfront unrounded\tfront rounded\n") +
                            afterConsonant + QStringLiteral("\nén (my)\t-om (")));
  QCOMPARE(copied, endingsText(endingsTable()));
  QVERIFY(copied.contains(QStringLiteral("Stem changes:\n")));

  QTableWidget* table = window.table();
  // Row 0 is the title of the first part and row 1 is én, so row 2 is te; column 1 is front
  // unrounded, which makes the cell -ed.
  table->setCurrentCell(2, 1);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  // The clipboard still held the whole table, so equality shows that the key press replaced it.
  QCOMPARE(clipboard->text(), table->item(2, 1)->text());
  QVERIFY(table->item(2, 1)->text().startsWith(QStringLiteral("-ed")));

  int columns = 0;
  for (int column = 0; column < table->columnCount(); ++column) {
    columns += table->columnWidth(column);
    // Cells without an item are skipped, and so are those spanning several columns, whose text may
    // be wider than the first column.
    for (int row = 0; row < table->rowCount(); ++row)
      if (table->item(row, column) && table->columnSpan(row, column) == 1)
        QVERIFY(table->fontMetrics().horizontalAdvance(table->item(row, column)->text()) <
                table->columnWidth(column));
  }
  // The viewport leaves out the row headers and the scroll bar, so this is the room the columns
  // really have.
  QVERIFY(columns <= table->viewport()->width());
}

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(EndingsTest)
#include "tst_endings.moc"
