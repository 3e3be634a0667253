/*
 * Turns a person number from 1 to 6 into short texts for a learner. One constant table holds the
 * pronouns and possessives, a single lookup checks the range for the public functions, and each of
 * them adds its own punctuation or wording.
 */
#include "grammar/persons.h"

#include <array>
#include <optional>

namespace grammar {

namespace {

// The personal pronoun and the English possessive of each person; ti's "your" is told apart from
// te's by the word "plural".
struct Person {
  // UTF-16, because ő has no place in Latin-1; the possessives are plain ASCII.
  const char16_t* pronoun;
  const char* possessive;
  bool pluralYour;
};

// The rows must stay in person order, since personOf takes row person - 1.
constexpr std::array<Person, personCount> persons{{
    {u"én", "my", false},
    {u"te", "your", false},
    {u"ő", "his/her", false},
    {u"mi", "our", false},
    {u"ti", "your", true},
    {u"ők", "their", false},
}};

std::optional<Person> personOf(int person) {
  if (person < 1 || person > personCount) return std::nullopt;
  return persons.at(static_cast<std::size_t>(person - 1));
}

}  // namespace

QString personWords(int person) {
  const std::optional<Person> p = personOf(person);
  if (!p) return {};
  const QString plural = p->pluralYour ? QStringLiteral(", plural") : QString();
  return QString::fromUtf16(p->pronoun) + QStringLiteral(" (") + QLatin1String(p->possessive) +
         plural + u')';
}

QString personCaption(int person) {
  const std::optional<Person> p = personOf(person);
  if (!p) return {};
  const QString plural = p->pluralYour ? QStringLiteral(" (plural)") : QString();
  return QString::fromUtf16(p->pronoun) + QStringLiteral(": ") + QLatin1String(p->possessive) +
         plural;
}

QString personName(int person) {
  // Checked first: person 0 would give the index -1, which at() refuses with an exception.
  if (!personOf(person)) return {};
  static const std::array<const char*, 3> ordinals{"1st", "2nd", "3rd"};
  const QString number = person <= 3 ? QStringLiteral("singular") : QStringLiteral("plural");
  // The ordinals repeat after three persons: 5 gives (5 - 1) % 3 = 1, so "plural 2nd person".
  return number + u' ' + QLatin1String(ordinals.at(static_cast<std::size_t>((person - 1) % 3))) +
         QStringLiteral(" person");
}

}  // namespace grammar
