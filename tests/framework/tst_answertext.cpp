/*
 * Checks the text functions that make a typed or pasted answer ready for comparison: trimming
 * blanks, turning blanks into spaces, dropping characters that show nothing and composing accents.
 * Each slot whose name ends in _data fills a table, and Qt Test runs the slot of the same name
 * once for each row. Two of the tables list what must change or vanish, the third what must come
 * through untouched. The functions work on strings alone, so no row depends on another or on a
 * window.
 */
#include <QTest>
#include <utility>

#include "framework/answertext.h"

// The blanks that pasted text brings: at the ends they go like spaces, inside they become spaces
// where an exercise collapses spaces. Characters that show nothing go wherever they are; every
// other character stays as it is.
class AnswerTextTest : public QObject {
  Q_OBJECT

 private slots:
  // In the spaced column each blank gives one space and nothing is trimmed or merged, so the
  // number of spaces there equals the number of blanks in the text.
  void blanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("spaced");
    QTest::newRow("spaces") << " Az apám  "
                            << "Az apám"
                            << " Az apám  ";
    QTest::newRow("tab and line feed") << "\tfolyóm\n"
                                       << "folyóm"
                                       << " folyóm ";
    // The pair counts as two blanks, so two spaces follow the word, not one for the line end.
    QTest::newRow("carriage return and line feed") << "folyóm\r\n"
                                                   << "folyóm"
                                                   << "folyóm  ";
    QTest::newRow("vertical tab and form feed") << "\v\ffolyóm"
                                                << "folyóm"
                                                << "  folyóm";
    QTest::newRow("no-break spaces")
        << u"\u00A0Az\u00A0apám\u202F"_qs << u"Az\u00A0apám"_qs << " Az apám ";
    QTest::newRow("figure space") << u"fia\u2007"_qs << "fia"
                                  << "fia ";
    // U+0085 lies among the C1 controls, yet it is a blank here, while its neighbour U+0090 in the
    // table further down is dropped.
    QTest::newRow("next line and separators") << u"\u0085fia\u2028\u2029"_qs << "fia"
                                              << " fia  ";
    QTest::newRow("a tab inside stays in the trimmed text") << "dolg\tom"
                                                            << "dolg\tom"
                                                            << "dolg om";
    QTest::newRow("zero-width space is dropped, not a blank") << u"\u200Bfia\u200B"_qs << "fia"
                                                              << "fia";
    // Dropping U+200B brings two spaces together, and both stay. At the end U+200E hides a space
    // from a plain trim, so trimming has to see past it.
    QTest::newRow("an invisible character between blanks")
        << u"Az \u200B apám \u200E"_qs << "Az  apám"
        << "Az  apám ";
    // Qt's own QString::trimmed() would remove U+3000, so it cannot stand in for trimSpaces().
    QTest::newRow("ideographic space is no blank")
        << u"\u3000fia"_qs << u"\u3000fia"_qs << u"\u3000fia"_qs;
    // The literal is split because a hex escape takes every hex digit that follows: joined, the f
    // of "fia" would become part of the escape.
    QTest::newRow("control character is dropped, not a blank") << "\x01"
                                                                  "fia"
                                                               << "fia"
                                                               << "fia";
    QTest::newRow("only blanks") << " \t\n\u00A0"
                                 << ""
                                 << "    ";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
  }

  void blanks() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, spaced);
    QCOMPARE(framework::trimSpaces(text), trimmed);
    QCOMPARE(framework::blanksToSpaces(text), spaced);
  }

  // Each character that shows nothing, inside a word, at its ends and beside an accent: the
  // comparison form of the answer is the word itself.
  void invisibleCharacters_data() {
    QTest::addColumn<QString>("character");
    // The last two characters lie above U+FFFF and take two QChars each in a QString, hence
    // char32_t here and a QString column.
    const std::pair<const char*, char32_t> characters[] = {
        {"NUL", 0x0000},
        {"BEL", 0x0007},
        {"backspace", 0x0008},
        {"ESC", 0x001B},
        {"DEL", 0x007F},
        {"C1 control", 0x0090},
        {"soft hyphen", 0x00AD},
        {"Arabic letter mark", 0x061C},
        {"Mongolian vowel separator", 0x180E},
        {"zero-width space", 0x200B},
        {"zero-width non-joiner", 0x200C},
        {"zero-width joiner", 0x200D},
        {"left-to-right mark", 0x200E},
        {"right-to-left mark", 0x200F},
        {"left-to-right embedding", 0x202A},
        {"right-to-left override", 0x202E},
        {"word joiner", 0x2060},
        {"invisible times", 0x2062},
        {"left-to-right isolate", 0x2066},
        {"pop directional isolate", 0x2069},
        {"byte-order mark", 0xFEFF},
        {"interlinear annotation anchor", 0xFFF9},
        {"language tag", 0xE0001},
        {"tag letter A", 0xE0041},
    };
    // The explicit length of 1 keeps NUL as a character instead of reading it as the end of the
    // string.
    for (const auto& [name, character] : characters)
      QTest::newRow(name) << QString::fromUcs4(&character, 1);
  }

  void invisibleCharacters() {
    QFETCH(QString, character);
    const QString word = QStringLiteral("címeim");
    // toUcs4() joins a surrogate pair again, so isInvisible() is asked about the whole character
    // and not about half of it.
    QVERIFY(framework::isInvisible(character.toUcs4().value(0)));
    // In the last answer the character stands after the final space: trimming first and dropping
    // it afterwards would leave that space behind.
    for (const QString& answer : {u"cím"_qs + character + u"eim"_qs, character + word,
                                  word + character, u" "_qs + word + u" "_qs + character}) {
      QCOMPARE(framework::trimSpaces(answer), word);
      QCOMPARE(framework::composed(framework::trimSpaces(answer)), word);
    }
    // Between a letter and its combining accent.
    const QString decomposed = u"ci"_qs + character + u"\u0301meim"_qs;
    // The character keeps i and U+0301 apart, so composed() has to drop it before it composes;
    // here trimSpaces() has not done so first.
    QCOMPARE(framework::composed(decomposed), word);
    QCOMPARE(framework::blanksToSpaces(u"Az"_qs + character + u" apám"_qs), u"Az apám"_qs);
  }

  // What shows, however rare, stays: letters, marks, spaces of other kinds, emoji, and a lone
  // surrogate, which is no character.
  void visibleCharactersStay_data() {
    QTest::addColumn<QString>("text");
    // Two code points must stay two: withoutInvisibles() does not compose them into í.
    QTest::newRow("combining accent") << u"ci\u0301meim"_qs;
    QTest::newRow("ideographic space") << u"fia\u3000fia"_qs;
    QTest::newRow("emoji") << u"fia😀"_qs;
    QTest::newRow("lone surrogate") << u"fia"_qs + QChar(0xD800);
    QTest::newRow("private use") << u"fia\uE000"_qs;
  }

  void visibleCharactersStay() {
    QFETCH(QString, text);
    QCOMPARE(framework::withoutInvisibles(text), text);
  }
};

QTEST_APPLESS_MAIN(AnswerTextTest)
#include "tst_answertext.moc"
