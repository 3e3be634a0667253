#include "keymap/keymap.h"

#include <QStringList>
#include <array>
#include <utility>

namespace keymap {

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

QChar mapKey(QChar typed) {
  for (const auto& [key, letter] : keyMap) {
    if (typed.unicode() == key) return QChar(letter);
  }
  return typed;
}

const QString& hint() {
  static const QString text = QStringLiteral(
      "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
  return text;
}

const QString& chart() {
  // Every answer box carries the chart; it is put together once.
  static const QString text = [] {
    QStringList small;
    QStringList capitals;
    for (const auto& [key, letter] : keyMap) {
      const QString entry =
          QChar(letter) + QStringLiteral(" ( ") + QChar(key) + QStringLiteral(" )");
      (QChar(letter).isLower() ? small : capitals).append(entry);
    }
    return small.join(QStringLiteral(";  ")) + u'\n' + capitals.join(QStringLiteral(";  "));
  }();
  return text;
}

}  // namespace keymap
