/*
 * Checks the content of the gap text and the rules by which a typed gap is judged. The first test
 * walks through the pieces and compares their order with the expected line, box and fixed piece
 * numbers; the second samples the lists of base words and solutions. The other two cover the steps
 * an answer needs: replaceRepeatedlyBySpace() shrinks runs of blanks, and isRight() compares the
 * text with the solution without shrinking inner runs itself. Boxes and fixed pieces are each
 * numbered from 0, lines from 1.
 */
#include <QtTest>

#include "gaptext/gapcontent.h"

using gaptext::Piece;

class GapContentTest : public QObject {
  Q_OBJECT

 private slots:
  void textHasNineLinesWithEveryPieceOnce();
  void boxLists_data();
  void boxLists();
  void repeatedReplacementBySpace_data();
  void repeatedReplacementBySpace();
  void isRight_data();
  void isRight();
};

// Answer boxes run in index order through the text; fixed pieces too, except that piece 8 stands
// before piece 7 on line 3.
void GapContentTest::textHasNineLinesWithEveryPieceOnce() {
  QList<int> boxes;
  QList<int> fixedPieces;
  QList<int> lines;
  for (const Piece& piece : gaptext::pieces()) {
    // A line is noted only when it differs from the one before, so a piece out of line order would
    // add a repeated number and fail the comparison with 1 to 9.
    if (lines.isEmpty() || lines.last() != piece.line) lines.append(piece.line);
    (piece.answer ? boxes : fixedPieces).append(piece.index);
    // A solution pointer is set for answer boxes and null for fixed pieces.
    QCOMPARE(piece.solution != nullptr, piece.answer);
  }
  QCOMPARE(lines, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  QList<int> expectedBoxes;
  for (int i = 0; i < gaptext::gapCount; ++i) expectedBoxes.append(i);
  QCOMPARE(boxes, expectedBoxes);
  QList<int> expectedFixed;
  for (int i = 0; i < gaptext::fixedPieceCount; ++i) expectedFixed.append(i);
  // The expected order becomes 6, 8, 7, 9, because this list follows the text and not the
  // numbering.
  expectedFixed.swapItemsAt(7, 8);
  QCOMPARE(fixedPieces, expectedFixed);

  QCOMPARE(gaptext::fixedText(1), QStringLiteral("Szegeden él. "));
  QCOMPARE(gaptext::fixedText(7), QStringLiteral(". Ők is"));
  QCOMPARE(gaptext::fixedText(8), QStringLiteral("és"));
  QCOMPARE(gaptext::fixedText(32), QStringLiteral("barna."));
  // An index just past the piece checked above gives an empty text.
  QVERIFY(gaptext::fixedText(33).isEmpty());
}

void GapContentTest::boxLists_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("solution");
  QTest::newRow("first") << 0 << "család"
                         << "családom";
  QTest::newRow("ő in base and solution") << 4 << "igazgatónő"
                                          << "igazgatónője";
  // The solution is not always the base word plus an ending: here ú becomes u, so solutions cannot
  // be built by appending.
  QTest::newRow("accent lost in solution") << 21 << "egy fiú"
                                           << "egy fiuk";
  QTest::newRow("box 24") << 24 << "A kislány"
                          << "A kislánynak";
  QTest::newRow("last") << 28 << "szem"
                        << "szeme";
}

void GapContentTest::boxLists() {
  QFETCH(int, box);
  QFETCH(QString, base);
  QFETCH(QString, solution);
  const QStringList baseWords = gaptext::baseWordList();
  const QStringList solutions = gaptext::solutionList();
  // The sizes are compared first because at() needs an index within the list; a failed QCOMPARE
  // leaves the function before it is reached.
  QCOMPARE(baseWords.size(), gaptext::gapCount);
  QCOMPARE(solutions.size(), gaptext::gapCount);
  QCOMPARE(baseWords.at(box), base);
  QCOMPARE(solutions.at(box), solution);
}

void GapContentTest::repeatedReplacementBySpace_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("search");
  QTest::addColumn<QString>("expected");
  QTest::newRow("runs inside and outside") << "  Az  apám  "
                                           << "  "
                                           << " Az apám ";
  // Replacing pairs takes the six blanks to three, then two, then one; a single pass would stop at
  // three.
  QTest::newRow("long run takes several rounds") << "a      b"
                                                 << "  "
                                                 << "a b";
  QTest::newRow("odd run") << "a   b"
                           << "  "
                           << "a b";
  QTest::newRow("nothing to replace") << "egy húgom"
                                      << "  "
                                      << "egy húgom";
  QTest::newRow("empty text") << ""
                              << "  "
                              << "";
  // A space replaced by a space leaves the same match behind, so repeating until none is left
  // would not end.
  QTest::newRow("one space is already done") << " a  b "
                                             << " "
                                             << " a  b ";
  QTest::newRow("empty search changes nothing") << "ab"
                                                << ""
                                                << "ab";
  // The two spaces that come from xx stay, since only the searched text is replaced.
  QTest::newRow("one other character") << "xaxxb"
                                       << "x"
                                       << " a  b";
}

// Every search ends: those that one space would match again leave the text alone.
void GapContentTest::repeatedReplacementBySpace() {
  QFETCH(QString, text);
  QFETCH(QString, search);
  QFETCH(QString, expected);
  QCOMPARE(gaptext::replaceRepeatedlyBySpace(text, search), expected);
}

void GapContentTest::isRight_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("solution");
  QTest::addColumn<bool>("right");
  const QString apam = QStringLiteral("Az apám");
  // Eight code units against the seven of the composed form; they look alike but are unequal as
  // plain strings.
  const QString apamDecomposed = QStringLiteral("Az apa\u0301m");
  QTest::newRow("exact") << 1 << apam << apam << true;
  QTest::newRow("outer spaces ignored") << 1 << "   Az apám " << apam << true;
  // Only outer blanks are forgiven here, so inner runs must be shrunk before the call.
  QTest::newRow("inner run of spaces counts") << 1 << "Az  apám" << apam << false;
  QTest::newRow("small initial") << 1 << "az apám" << apam << false;
  QTest::newRow("accent missing") << 1 << "Az apam" << apam << false;
  QTest::newRow("other accent") << 1 << "Az apàm" << apam << false;
  QTest::newRow("decomposed answer") << 1 << apamDecomposed << apam << true;
  QTest::newRow("decomposed solution") << 1 << apam << apamDecomposed << true;
  QTest::newRow("box 24 solution") << 24 << "A kislánynak"
                                   << "A kislánynak" << true;
  // The solution handed in is still the first answer; the second is accepted because of the box
  // number.
  QTest::newRow("box 24 second answer") << 24 << "A kislányuknak"
                                        << "A kislánynak" << true;
  QTest::newRow("box 24 other plural") << 24 << "A kislányoknak"
                                       << "A kislánynak" << false;
  QTest::newRow("box 24 second answer decomposed") << 24 << "A kisla\u0301nyuknak"
                                                   << "A kislánynak" << true;
  // The same text in box 23 is compared with that box's own solution alone.
  QTest::newRow("second answer only in box 24") << 23 << "A kislányuknak"
                                                << "vidámak" << false;
}

void GapContentTest::isRight() {
  QFETCH(int, box);
  QFETCH(QString, text);
  QFETCH(QString, solution);
  QFETCH(bool, right);
  QCOMPARE(gaptext::isRight(box, text, solution), right);
}

// Runs without an application object, which is enough for tests that handle only strings and
// lists.
QTEST_APPLESS_MAIN(GapContentTest)
#include "tst_gapcontent.moc"
