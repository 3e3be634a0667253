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

// A letter and, in brackets, the key that gives it: "á ( ' )".
QString entry(char16_t key, char16_t letter, QStringView gap) {
  return QChar(letter) + gap.toString() + QStringLiteral("( ") + QChar(key) + QStringLiteral(" )");
}

}  // namespace

QChar mapKey(QChar typed) {
  for (const auto& [key, letter] : keyMap) {
    if (typed.unicode() == key) return QChar(letter);
  }
  return typed;
}

const QString& hint() {
  // The small letters in the order of the map; the first is followed by two spaces.
  static const QString text = [] {
    QStringList entries;
    for (const auto& [key, letter] : keyMap) {
      if (QChar(letter).isLower())
        entries.append(entry(key, letter, entries.isEmpty() ? u"  " : u" "));
    }
    return entries.join(QStringLiteral(";  "));
  }();
  return text;
}

const QString& chart() {
  // Every answer box carries the chart; it is put together once.
  static const QString text = [] {
    QStringList small;
    QStringList capitals;
    for (const auto& [key, letter] : keyMap)
      (QChar(letter).isLower() ? small : capitals).append(entry(key, letter, u" "));
    return small.join(QStringLiteral(";  ")) + u'\n' + capitals.join(QStringLiteral(";  "));
  }();
  return text;
}

}  // namespace keymap
