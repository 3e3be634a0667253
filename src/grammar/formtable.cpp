/*
 * Turns the noun tables and the judgments on answers into lines of tab-separated fields. Two
 * functions write such lines, one with every form of the noun bank and one with the explanations.
 * The third takes a line in, parses its fields into a question, has the answer classified and
 * gives the line back with the verdict added. The singular and plural names come from one table,
 * so written and parsed lines agree on them.
 */
#include "grammar/formtable.h"

#include "grammar/answertext.h"
#include "grammar/explanation.h"
#include "grammar/formbuilder.h"

namespace grammar {

namespace {

struct Kind {
  const char* name;
  Possession possession;
};

// The kinds of possession by the names that the table gives them.
constexpr Kind kindNames[] = {{"singular", Possession::singular}, {"plural", Possession::plural}};

QString kindName(Possession kind) {
  // Relies on the order of kindNames: singular at 0, plural at 1. The lookup by name below uses
  // the same positions.
  return QLatin1String(kind == Possession::plural ? kindNames[1].name : kindNames[0].name);
}

std::optional<Possession> kindNamed(const QString& name) {
  if (name == QLatin1String(kindNames[0].name)) return Possession::singular;
  if (name == QLatin1String(kindNames[1].name)) return Possession::plural;
  return std::nullopt;
}

// The index of the noun among the grammar's nouns, the bank's first.
std::optional<int> nounIndexOf(const QString& noun) {
  for (const Question& question : everyGrammarQuestion())
    if (nounOf(question) == noun) return question.nounIndex;
  return std::nullopt;
}

// Writes *error only when it returns no question, so error must then point to a string. Fields are
// read before their number is checked, which works because value() gives an empty string past the
// end of the list.
std::optional<Question> questionOf(const QStringList& fields, QString* error) {
  const QString noun = composed(trimSpaces(fields.value(0)));
  const std::optional<int> index = nounIndexOf(noun);
  bool isNumber = false;
  const int person = fields.value(1).trimmed().toInt(&isNumber);
  const std::optional<Possession> kind = kindNamed(fields.value(2).trimmed());
  // The first fault in this order is the one reported, so a short line is never blamed on its
  // missing person or kind.
  if (fields.size() < 4)
    *error = QStringLiteral("expected noun, person, kind and answer, separated by tabs");
  else if (!index)
    *error = QStringLiteral("unknown noun \"%1\"").arg(noun);
  else if (!isNumber || person < 1 || person > 6)
    *error = QStringLiteral("the person must be 1 to 6, not \"%1\"").arg(fields.value(1));
  else if (!kind)
    *error = QStringLiteral("the kind must be singular or plural, not \"%1\"").arg(fields.value(2));
  else
    return Question{*index, person, *kind};
  return std::nullopt;
}

}  // namespace

QStringList formTableLines() {
  BuilderState s;
  fillNounBank(s.nouns);
  QStringList lines;
  for (int index = 0; index < nounCount; ++index) {
    for (const Kind& kind : kindNames) {
      for (int person = 1; person <= 6; ++person) {
        s.nounIndex = index;
        s.person = person;
        buildAnswer(s, kind.possession);
        QStringList fields{QString::number(index), nounAt(s.nouns, index), QString::number(person),
                           QLatin1String(kind.name), s.solution};
        // The accepted answers begin with the solution, so it stands in two columns running, and
        // the length of a row varies with the number of alternatives.
        fields += acceptedAnswers(s, kind.possession);
        lines.append(fields.join(u'\t'));
      }
    }
  }
  return lines;
}

QStringList explanationLines() {
  QStringList lines;
  for (const Question& question : everyQuestion())
    lines.append(QStringList{nounOf(question), QString::number(question.person),
                             kindName(question.kind), howIsItBuilt(question)}
                     .join(u'\t'));
  return lines;
}

QString mistakeKindName(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::none:
      return QStringLiteral("none");
    case MistakeKind::capital:
      return QStringLiteral("capital");
    case MistakeKind::otherPerson:
      return QStringLiteral("otherPerson");
    case MistakeKind::otherKind:
      return QStringLiteral("otherKind");
    case MistakeKind::stem:
      return QStringLiteral("stem");
    case MistakeKind::linkingVowel:
      return QStringLiteral("linkingVowel");
    case MistakeKind::jMarker:
      return QStringLiteral("jMarker");
    case MistakeKind::vowelHarmony:
      return QStringLiteral("vowelHarmony");
    case MistakeKind::accent:
      return QStringLiteral("accent");
  }
  // Reached only by a value outside the enumerators; without a default case, a compiler can warn
  // when a new kind has no name here.
  return {};
}

std::optional<QString> namedLine(const QString& line, QString* error) {
  const QStringList fields = line.split(u'\t');
  const std::optional<Question> question = questionOf(fields, error);
  if (!question) return std::nullopt;
  // The split also cut any tabs inside the answer, so everything from the fourth field on is
  // joined again: fields "x" and "y" become one answer with a tab between them.
  const QString answer = QStringList(fields.mid(3)).join(u'\t');
  const Mistake mistake = classifyAnswer(*question, answer);
  return QStringList{line, mistakeKindName(mistake.kind), mistakeLine(*question, mistake)}.join(
      u'\t');
}

}  // namespace grammar
