/*
 * Gathers the wrong answers of a run by question and gives them back sorted, as text or as counts
 * by rule. A question enters the log only through wrong(); right() adds a try to one already
 * there. The question lists and the text are built from mostMissedFirst(), which sorts a copy, so
 * the stored order of first misses stays intact.
 */
#include "framework/mistakelog.h"

#include <algorithm>

namespace framework {

// The pointer leads into the vector, so it holds only until the next push_back or clear().
MistakeLog::Entry* MistakeLog::find(int question) {
  const auto found = std::find_if(entries.begin(), entries.end(), [question](const Entry& entry) {
    return entry.question == question;
  });
  return found == entries.end() ? nullptr : &*found;
}

void MistakeLog::wrong(int question, const QString& asked, const QString& rightForm,
                       const QString& typed, int rule) {
  if (rule != noRule) ++missedRules[rule];
  Entry* entry = find(question);
  if (!entry) {
    entries.push_back(Entry{question, asked, rightForm, {}, 0});
    entry = &entries.back();
  }
  ++entry->tries;
  // Trimming makes "ház" and "ház " one listed answer, though each still counts as a try.
  const QString shown = typed.trimmed().isEmpty() ? QStringLiteral("(nothing)") : typed.trimmed();
  if (!entry->wrongTyped.contains(shown)) entry->wrongTyped.append(shown);
}

void MistakeLog::right(int question) {
  if (Entry* entry = find(question)) ++entry->tries;
}

std::vector<MistakeLog::Entry> MistakeLog::mostMissedFirst() const {
  std::vector<Entry> sorted = entries;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry& a, const Entry& b) { return a.tries > b.tries; });
  return sorted;
}

std::vector<int> MistakeLog::missedQuestions() const {
  std::vector<int> questions;
  for (const Entry& entry : mostMissedFirst()) questions.push_back(entry.question);
  return questions;
}

QString MistakeLog::text() const {
  QStringList lines;
  for (const Entry& entry : mostMissedFirst()) {
    const QString tries =
        entry.tries == 1 ? QStringLiteral("1 try") : QStringLiteral("%1 tries").arg(entry.tries);
    // One arg call fills all four places, so a "%1" typed by the learner stays plain text.
    lines.append(
        QStringLiteral("%1: %2 → %3, %4")
            .arg(entry.asked, entry.wrongTyped.join(QStringLiteral(", ")), entry.rightForm, tries));
  }
  return lines.join(u'\n');
}

std::vector<MistakeLog::RuleCount> MistakeLog::ruleCounts() const {
  std::vector<RuleCount> counts;
  for (const auto& [rule, count] : missedRules) counts.push_back({rule, count});
  return counts;
}

}  // namespace framework
