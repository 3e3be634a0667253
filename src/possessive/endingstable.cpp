#include "possessive/endingstable.h"

#include <optional>

#include "framework/feedbacktexts.h"
#include "possessive/question.h"

namespace possessive {

namespace {

// One part of the table: which kind of possession, and the rules of the nouns it shows.
struct SectionRules {
  const char* title;
  Possession kind;
  bool linkingVowel;
  bool jSingular;
  bool jPlural;
  bool thirdPersonsOnly;
};

constexpr std::array<SectionRules, 6> sectionRules{{
    {"Singular possession, after a consonant", Possession::singular, true, false, false, false},
    {"Singular possession, after a vowel", Possession::singular, false, true, false, false},
    {"Singular possession with -j- after a consonant (ő, ők)", Possession::singular, true, true,
     true, true},
    {"Plural possession, after a consonant", Possession::plural, true, false, false, false},
    {"Plural possession with -j- after a consonant", Possession::plural, true, true, true, false},
    {"Plural possession, after a vowel", Possession::plural, false, true, false, false},
}};

// The vowel class of the rules that a column shows: o after back vowels, e, ö.
int vowelClassOf(VowelGroup group) {
  switch (group) {
    case VowelGroup::back:
      return 1;
    case VowelGroup::frontUnrounded:
      return 3;
    case VowelGroup::frontRounded:
      return 4;
  }
  return 1;
}

bool sameRules(const SuffixRules& a, const SuffixRules& b) {
  return a.vowelClass == b.vowelClass && a.linkingVowel == b.linkingVowel &&
         a.jSingular == b.jSingular && a.jPlural == b.jPlural;
}

// The noun's vowels are all of the column's group (the last one rounded for front rounded), so
// that it shows the ending plainly: no compound of two groups, no noun whose ending breaks the
// rule of its vowels.
bool plainVowels(const QString& noun, VowelGroup group) {
  const QString back = QStringLiteral("aáoóuú");
  const QString unrounded = QStringLiteral("eéií");
  const QString rounded = QStringLiteral("öőüű");
  QChar last;
  for (const QChar letter : noun) {
    const bool isBack = back.contains(letter);
    const bool isFront = unrounded.contains(letter) || rounded.contains(letter);
    if (!isBack && !isFront) continue;
    if (isBack != (group == VowelGroup::back)) return false;
    if (group == VowelGroup::frontUnrounded && rounded.contains(letter)) return false;
    last = letter;
  }
  return group != VowelGroup::frontRounded || rounded.contains(last);
}

QString endingOf(const SuffixRules& rules, Possession kind, int person) {
  if (kind == Possession::singular) return singularSuffix(rules, person).joined();
  return pluralBase(rules).joined() + u'i' + endingAfterPluralMarker(rules.vowelClass, person);
}

NounTable nounsInPlay() {
  NounTable bank;
  fillNounBank(bank);
  takeOutExcluded(bank);
  return bank;
}

// The first noun in play whose rules are these, whose stem stays, and whose one accepted form for
// each person is the noun and the ending.
std::optional<int> exampleNoun(const SuffixRules& rules, Possession kind,
                               const std::vector<int>& persons, VowelGroup group) {
  const NounTable bank = nounsInPlay();
  for (int index = 0; index < nounCount; ++index) {
    const QString noun = nounAt(bank, index);
    const auto nounRules = suffixRules(noun, QStringView(codeAt(bank, index)).left(2).toInt());
    if (noun.isEmpty() || !nounRules || !sameRules(*nounRules, rules) ||
        stemChangeKind(noun) != StemChangeKind::none || noun.endsWith(u'a') ||
        noun.endsWith(u'e') || !plainVowels(noun, group))
      continue;
    const bool plain = std::all_of(persons.begin(), persons.end(), [&](int person) {
      return acceptedAnswers(Question{index, person, kind}) ==
             QStringList{noun + endingOf(rules, kind, person)};
    });
    if (plain) return index;
  }
  return std::nullopt;
}

EndingsSection sectionOf(const SectionRules& spec) {
  EndingsSection section;
  section.title = QString::fromUtf8(spec.title);
  section.persons =
      spec.thirdPersonsOnly ? std::vector<int>{3, 6} : std::vector<int>{1, 2, 3, 4, 5, 6};
  section.rows.resize(section.persons.size());
  for (std::size_t column = 0; column < endingColumns.size(); ++column) {
    const VowelGroup group = endingColumns.at(column);
    const SuffixRules rules{vowelClassOf(group), spec.linkingVowel, spec.jSingular, spec.jPlural};
    const std::optional<int> noun = exampleNoun(rules, spec.kind, section.persons, group);
    for (std::size_t row = 0; row < section.persons.size(); ++row) {
      const int person = section.persons.at(row);
      EndingCell& cell = section.rows.at(row).at(column);
      cell.ending = u'-' + endingOf(rules, spec.kind, person);
      if (!noun) continue;
      const Question question{*noun, person, spec.kind};
      cell.noun = nounOf(question);
      cell.form = acceptedAnswers(question).value(0);
    }
  }
  return section;
}

QString formOf(int noun, int person, Possession kind) {
  return acceptedAnswers(Question{noun, person, kind}).value(0);
}

// Back nouns that link with a: the persons whose ending has the linking vowel.
QString linkingWithANote() {
  const SuffixRules rules{2, true, false, false};
  const std::vector<int> persons{1, 2, 5};
  const std::optional<int> noun =
      exampleNoun(rules, Possession::singular, persons, VowelGroup::back);
  if (!noun) return {};
  QStringList forms;
  for (const int person : persons) forms << formOf(*noun, person, Possession::singular);
  return QStringLiteral("Some back-vowel nouns link with a instead of o: %1 → %2.")
      .arg(nounOf(Question{*noun, 1, Possession::singular}), forms.join(QStringLiteral(", ")));
}

// One change of the stem, with the sentence that tells it: %1 the noun, %2 the forms where it is
// at work, %3 forms where it is not.
struct StemChangeText {
  StemChangeKind kind;  // none: a final a or e that gets long
  const char* sentence;
};

constexpr std::array<StemChangeText, 6> stemChangeTexts{{
    {StemChangeKind::none, "A final a or e mostly gets long: %1 → %2."},
    {StemChangeKind::lastVowelDropped, "Some nouns drop the last vowel of the stem: %1 → %2."},
    {StemChangeKind::longVowelShortened, "Some nouns shorten the long vowel of the stem: %1 → %2."},
    {StemChangeKind::shortBeforeLinkingVowel,
     "In a few nouns the long vowel gets short before a linking vowel: %1 → %2, but %3."},
    {StemChangeKind::finalVowelChanged,
     "In a few nouns a final ó or ő becomes a or e in the ő and ők forms: %1 → %2, but %3."},
    {StemChangeKind::finalVowelDropped,
     "In a few nouns a final a drops in the ő and ők forms: %1 → %2, but %3."},
}};

// The first noun in play that the change belongs to.
std::optional<int> stemExample(StemChangeKind kind) {
  const NounTable bank = nounsInPlay();
  for (int index = 0; index < nounCount; ++index) {
    const QString noun = nounAt(bank, index);
    const bool lengthens = noun.endsWith(u'a') || noun.endsWith(u'e');
    if (!noun.isEmpty() && stemChangeKind(noun) == kind &&
        (kind != StemChangeKind::none || lengthens))
      return index;
  }
  return std::nullopt;
}

// Whether the change is at work in the form: without it the builder makes another form.
bool changedIn(const Question& question, StemChangeKind kind) {
  RuleVariation without;
  without.stem = kind == StemChangeKind::none ? RuleVariation::Stem::notLengthened
                                              : RuleVariation::Stem::notChanged;
  return builtState(question, without).solution != builtState(question).solution;
}

// The noun's forms of the singular 1st and 3rd and the plural 1st person where the change is at
// work (changed), or where it is not.
QStringList formsWhere(int noun, StemChangeKind kind, bool changed) {
  QStringList forms;
  for (const Question& question :
       {Question{noun, 1, Possession::singular}, Question{noun, 3, Possession::singular},
        Question{noun, 1, Possession::plural}})
    if (changedIn(question, kind) == changed) forms << acceptedAnswers(question).value(0);
  return forms;
}

QStringList stemChangeLines() {
  QStringList lines;
  for (const StemChangeText& text : stemChangeTexts) {
    const std::optional<int> noun = stemExample(text.kind);
    if (!noun) continue;
    const QStringList changed = formsWhere(*noun, text.kind, true);
    const QStringList kept = formsWhere(*noun, text.kind, false);
    QString line = QString::fromUtf8(text.sentence)
                       .arg(nounOf(Question{*noun, 1, Possession::singular}),
                            changed.join(QStringLiteral(", ")));
    if (line.contains(QStringLiteral("%3"))) line = line.arg(kept.join(QStringLiteral(", ")));
    lines << line;
  }
  return lines;
}

}  // namespace

QString columnTitle(VowelGroup group) {
  switch (group) {
    case VowelGroup::back:
      return QStringLiteral("back");
    case VowelGroup::frontUnrounded:
      return QStringLiteral("front unrounded");
    case VowelGroup::frontRounded:
      return QStringLiteral("front rounded");
  }
  return {};
}

QString personTitle(int person) {
  return framework::feedback::personWords(person);
}

EndingsTable endingsTable() {
  EndingsTable table;
  for (const SectionRules& spec : sectionRules) table.sections.push_back(sectionOf(spec));
  if (const QString note = linkingWithANote(); !note.isEmpty()) table.notes << note;
  table.stemChanges = stemChangeLines();
  return table;
}

QString endingsText(const EndingsTable& table) {
  QStringList lines;
  QStringList header{QString()};
  for (const VowelGroup group : endingColumns) header << columnTitle(group);
  lines << header.join(u'\t');
  for (const EndingsSection& section : table.sections) {
    lines << section.title;
    for (std::size_t row = 0; row < section.rows.size(); ++row) {
      QStringList cells{personTitle(section.persons.at(row))};
      for (const EndingCell& cell : section.rows.at(row))
        cells << cell.ending + (cell.noun.isEmpty()
                                    ? QString()
                                    : QStringLiteral(" (%1 → %2)").arg(cell.noun, cell.form));
      lines << cells.join(u'\t');
    }
  }
  lines << QString() << table.notes << QString() << QStringLiteral("Stem changes:")
        << table.stemChanges;
  return lines.join(u'\n');
}

}  // namespace possessive
