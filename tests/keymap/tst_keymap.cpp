#include <QTest>

#include "keymap/keymap.h"

namespace {

// The typed characters and the letters they become.
constexpr const char* mapped[][2] = {
    {"'", "á"}, {";", "é"}, {"`", "í"},  {"=", "ó"},  {"0", "ö"}, {"[", "ő"},
    {"]", "ú"}, {"-", "ü"}, {"\\", "ű"}, {"\"", "Á"}, {":", "É"}, {"~", "Í"},
    {"+", "Ó"}, {")", "Ö"}, {"{", "Ő"},  {"}", "Ú"},  {"_", "Ü"}, {"|", "Ű"},
};

}  // namespace

// The Hungarian key map and the two texts that show it.
class KeyMapTest : public QObject {
  Q_OBJECT

 private slots:
  void mapKeyReplacesOrPasses_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    for (const auto& row : mapped)
      QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    // Everything else passes unchanged.
    const char* table[][2] = {
        {"a", "a"}, {"Z", "Z"}, {"1", "1"}, {"9", "9"},   {" ", " "},   {"(", "("},
        {"ő", "ő"}, {"Ű", "Ű"}, {"á", "á"}, {"\r", "\r"}, {"\b", "\b"},
    };
    for (const auto& row : table)
      QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
  }

  void mapKeyReplacesOrPasses() {
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QCOMPARE(QString(keymap::mapKey(typed.at(0))), result);
  }

  // The Char line is made from the map: the small letters in the map's order, with the second
  // space after the first letter that the exercise windows have always shown.
  void hintIsTheCharLine() {
    QCOMPARE(keymap::hint(), QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                            "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
  }

  // The chart carries the whole map, small letters on the first line and capitals on the second.
  void chartHasSmallLettersThenCapitals() {
    const QStringList lines = keymap::chart().split(u'\n');
    QCOMPARE(lines.size(), 2);
    for (const auto& [typed, letter] : mapped) {
      const QString entry = QString::fromUtf8(letter) + " ( " + QString::fromUtf8(typed) + " )";
      const bool small = QString::fromUtf8(letter).at(0).isLower();
      QVERIFY2(lines.at(small ? 0 : 1).contains(entry), qPrintable(entry));
      QVERIFY2(!lines.at(small ? 1 : 0).contains(QString::fromUtf8(letter)), qPrintable(entry));
    }
  }
};

QTEST_GUILESS_MAIN(KeyMapTest)
#include "tst_keymap.moc"
