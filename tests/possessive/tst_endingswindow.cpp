/*
 * Tests the endings window from outside, as a screen reader and a user with mouse and keyboard
 * meet it. One test looks up cells by their headers through the accessibility interface and checks
 * the names read out; the other presses the copy button and Ctrl+C, compares the clipboard with
 * the text made by the grammar namespace, and measures the columns. Each run opens its own window
 * and waits until it is exposed before touching it.
 */
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "grammar/endingstable.h"
#include "possessive/endingswindow.h"

using namespace possessive;

namespace {

// These serve as search keys and as the start of the expected cell name, so they must equal the
// titles shown in the window.
const QString afterConsonant = QStringLiteral("Singular possession, after a consonant");
const QString withJ = QStringLiteral("Singular possession with -j- after a consonant (ő, ők)");
const QString pluralAfterConsonant = QStringLiteral("Plural possession, after a consonant");
// The accessible cell of the table in the row and column that a screen reader names by their
// headers, in the part.
QAccessibleInterface* cellOf(QAccessibleTableInterface* table, const QString& part,
                             const QString& person, const QString& column) {
  // Never reset: the search runs from the title's row to the end of the table, not to the end of
  // the part. The part must have a row for the person, or a later part answers.
  bool inPart = false;
  for (int row = 0; row < table->rowCount(); ++row) {
    QAccessibleInterface* first = table->cellAt(row, 0);
    if (first && first->text(QAccessible::Name) == part) inPart = true;
    // The title row itself goes through this test as well and is passed over unless its own header
    // equals the person.
    if (!inPart || table->rowDescription(row) != person) continue;
    for (int c = 0; c < table->columnCount(); ++c)
      if (table->columnDescription(c) == column) return table->cellAt(row, c);
  }
  return nullptr;
}

}  // namespace

// The first slot fills the rows for the second, and QtTest calls the second once for each of them.
class EndingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowReadsAsATable_data();
  void windowReadsAsATable();
  void windowCopiesAndShowsEveryColumnWhole();
};

// Literals are streamed in as QString, read as UTF-8, which keeps letters such as ő whole.
void EndingsWindowTest::windowReadsAsATable_data() {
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
  // The same person and column as the row before, with another part: only the title tells -ja from
  // -a.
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
  QTest::newRow("ti, front rounded") << afterConsonant << "ti (your, plural)"
                                     << "front rounded"
                                     << "-ötök";
}

// A screen reader finds each cell by its row and column headers within its part, and reads the
// ending with its example.
void EndingsWindowTest::windowReadsAsATable() {
  QFETCH(QString, part);
  QFETCH(QString, person);
  QFETCH(QString, column);
  QFETCH(QString, ending);
  // On the stack and without a parent, so it is destroyed when the test returns, even after a
  // failed check.
  EndingsWindow window(nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
  QVERIFY(table);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Possessive endings"));
  // Null for an object that is not exposed as a table, hence the check before cellOf uses it.
  QAccessibleTableInterface* cells = table->tableInterface();
  QVERIFY(cells);
  QAccessibleInterface* cell = cellOf(cells, part, person, column);
  QVERIFY(cell);
  const QString name = cell->text(QAccessible::Name);
  // The four-argument arg() fills all places in one pass. Below, mid(1) drops the hyphen, so for
  // -om the last piece of the name has to end in "om".
  QVERIFY2(name.startsWith(QStringLiteral("%1, %2, %3: %4, ").arg(part, person, column, ending)),
           qPrintable(name));
  // The example: a noun, and its form with the ending.
  QVERIFY2(name.section(QStringLiteral(", "), -1).endsWith(ending.mid(1)), qPrintable(name));
}

// Copy puts the whole table on the clipboard as text; Ctrl+C copies the cell in hand. Every column
// reads whole without scrolling sideways.
void EndingsWindowTest::windowCopiesAndShowsEveryColumnWhole() {
  EndingsWindow window(nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("copyEndingsButton")),
                    Qt::LeftButton);
  const QString copied = clipboard->text();
  // The opening is spelled out in addition to the full comparison below, which by itself would
  // accept any layout that endingsText() produced.
  QVERIFY(copied.startsWith(QStringLiteral("\tback\tfront unrounded\tfront rounded\n") +
                            afterConsonant + QStringLiteral("\nén (my)\t-om (")));
  QCOMPARE(copied, grammar::endingsText(grammar::endingsTable()));
  QVERIFY(copied.contains(QStringLiteral("Stem changes:\n")));

  QTableWidget* table = window.table();
  // Ctrl+C works on the current cell, so it is set before the key is sent; here it is te in the
  // front unrounded column.
  table->setCurrentCell(2, 1);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), table->item(2, 1)->text());
  QVERIFY(table->item(2, 1)->text().startsWith(QStringLiteral("-ed")));

  int columns = 0;
  for (int column = 0; column < table->columnCount(); ++column) {
    columns += table->columnWidth(column);
    // The strict comparison asks for at least one pixel more than the text's width. Part titles
    // that span columns are left out.
    for (int row = 0; row < table->rowCount(); ++row)
      if (table->item(row, column) && table->columnSpan(row, column) == 1)
        QVERIFY(table->fontMetrics().horizontalAdvance(table->item(row, column)->text()) <
                table->columnWidth(column));
  }
  // A sum wider than the viewport would mean scrolling sideways.
  QVERIFY(columns <= table->viewport()->width());
}

QTEST_MAIN(EndingsWindowTest)
#include "tst_endingswindow.moc"
