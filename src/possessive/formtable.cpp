/*
 * Lists the forms of the whole noun bank by running buildAnswer and acceptedAnswers for each noun,
 * kind and person on one reused state.
 */
#include "possessive/formtable.h"

#include "possessive/formbuilder.h"

namespace possessive {

namespace {

struct Kind {
  const char* name;
  int exercise;  // an exercise code that builds this kind for any person
};

constexpr Kind kinds[] = {{"singular", 7}, {"plural", 8}};

}  // namespace

QStringList formTableLines() {
  PossessiveState s;
  fillNounBank(s.nouns);
  QStringList lines;
  for (int index = 0; index < nounCount; ++index) {
    for (const Kind& kind : kinds) {
      for (int person = 1; person <= 6; ++person) {
        s.nounIndex = index;
        s.person = person;
        buildAnswer(s, kind.exercise);
        QStringList fields{QString::number(index), nounAt(s.nouns, index), QString::number(person),
                           QLatin1String(kind.name), s.solution};
        // Must follow buildAnswer, whose stem, suffix and endings it reads. The number of fields
        // varies with the number of right forms.
        fields += acceptedAnswers(s, kind.exercise);
        lines.append(fields.join(u'\t'));
      }
    }
  }
  return lines;
}

}  // namespace possessive
