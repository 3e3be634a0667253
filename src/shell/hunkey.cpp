/*
 * Turns characters of an English keyboard into Hungarian letters and builds the chart of these
 * pairs. Both functions read the same table, so a changed pair alters typing and chart together.
 */
#include <QStringList>
#include <array>
#include <utility>

#include "shell/common.h"

namespace common {

namespace {

// English-keyboard characters and the Hungarian letters they stand for.
constexpr std::array<std::pair<char16_t, char16_t>, 18> keyMap{{
    {u'\'', u'á'},
    {u';', u'é'},
    {u'`', u'í'},
    {u'=', u'ó'},
    {u'0', u'ö'},
    {u'[', u'ő'},
    {u']', u'ú'},
    {u'-', u'ü'},
    {u'\\', u'ű'},
    {u'"', u'Á'},
    {u':', u'É'},
    {u'~', u'Í'},
    {u'+', u'Ó'},
    {u')', u'Ö'},
    {u'{', u'Ő'},
    {u'}', u'Ú'},
    {u'_', u'Ü'},
    {u'|', u'Ű'},
}};

}  // namespace

// Changes the key in place: ';' becomes 'é', while a character outside the table, such as 'a',
// stays as it is.
void hunkey(QChar& key) {
  for (const auto& [typed, letter] : keyMap) {
    if (key.unicode() == typed) {
      key = QChar(letter);
      return;
    }
  }
}

const QString& keyChart() {
  // Every answer box carries the chart; it is put together once.
  static const QString chart = [] {
    QStringList small;
    QStringList capitals;
    for (const auto& [typed, letter] : keyMap) {
      // The pair of ';' and 'é' gives "é ( ; )".
      const QString entry =
          QChar(letter) + QStringLiteral(" ( ") + QChar(typed) + QStringLiteral(" )");
      (QChar(letter).isLower() ? small : capitals).append(entry);
    }
    // Small letters fill the first line, capitals the second, each in table order.
    return small.join(QStringLiteral(";  ")) + u'\n' + capitals.join(QStringLiteral(";  "));
  }();
  return chart;
}

}  // namespace common
