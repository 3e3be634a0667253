#include "shell/app.h"

#include <QApplication>
#include <QFont>
#include <algorithm>

#include "framework/answertext.h"
#include "framework/exercisewindow.h"
#include "framework/mistakeline.h"
#include "possessive/nounbank.h"
#include "possessive/phrasemistakes.h"
#include "possessive/rulepractice.h"
#include "shell/aboutwindow.h"
#include "shell/backgroundwindow.h"
#include "shell/chooser.h"
#include "shell/navigation.h"
#include "ui/clickguard.h"
#include "ui/pictures.h"
#include "ui/windows.h"

namespace shell {

namespace {

// Whether the learner has a window to work in: the chooser, an exercise window, or the About window
// of the start-up, which gives way to the chooser by itself.
bool showsAWindowToWorkIn() {
  if (ui::Windows::isLoaded(QStringLiteral("chooser"))) return true;
  if (ui::Windows::isLoaded(QStringLiteral("about")) && aboutMode == AboutMode::StartUp)
    return true;
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return qobject_cast<const framework::ExerciseWindow*>(window) && ui::Windows::isLoaded(window);
  });
}

// The question of a noun of the bank whose form the expected answer holds where the answer
// departs from it by one word; none when that word is no form of a noun of the bank.
std::optional<possessive::Question> bankQuestionApart(const QString& expected,
                                                      const QString& answer) {
  const auto wordsOf = [](const QString& text) {
    return framework::composed(framework::trimSpaces(text)).split(u' ', Qt::SkipEmptyParts);
  };
  const QStringList expectedWords = wordsOf(expected);
  const QStringList answerWords = wordsOf(answer);
  if (expectedWords.size() != answerWords.size()) return std::nullopt;
  for (qsizetype i = 0; i < expectedWords.size(); ++i) {
    if (expectedWords.at(i) == answerWords.at(i)) continue;
    for (const possessive::Question& question : possessive::questionsOfForm(expectedWords.at(i)))
      if (question.nounIndex < possessive::nounCount) return question;
    return std::nullopt;
  }
  return std::nullopt;
}

// The gap text and the phrases hold possessive forms of the grammar's nouns: a wrong answer there
// is named as exercise 1 names it, and a rule it missed in a form of a noun of the bank can be
// practised in exercise 1, in the kind of possession of that form.
framework::PhraseMistakeName namePhraseAnswer(const QStringList& accepted, const QString& answer) {
  const possessive::PhraseMistake mistake = possessive::classifyPhraseAnswer(accepted, answer);
  framework::PhraseMistakeName named{possessive::phraseMistakeLine(mistake), {}};
  const possessive::MistakeKind kind = mistake.mistake.kind;
  if (!possessive::isPractisable(kind)) return named;
  // An accent slip is found in the whole answer, without the question of a word.
  std::optional<possessive::Question> asked;
  if (kind != possessive::MistakeKind::accent) asked = mistake.asked;
  for (qsizetype i = 0; !asked && i < accepted.size(); ++i)
    asked = bankQuestionApart(accepted.at(i), answer);
  if (asked && asked->nounIndex < possessive::nounCount)
    named.missed = {static_cast<int>(kind), possessive::ruleLabel(kind),
                    possessive::exerciseCodeOf(asked->kind)};
  return named;
}

QStringList practisedRuleLabels() {
  QStringList labels;
  for (const possessive::MistakeKind kind : possessive::practisedKinds)
    labels << possessive::ruleLabel(kind);
  return labels;
}

}  // namespace

void registerWindows() {
  registerAboutWindow();
  registerBackgroundWindow();
  registerChooser();
  registerExerciseWindows();
  framework::setPhraseMistakeNamer(namePhraseAnswer, practisedRuleLabels());
}

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("zumbo"));
  // Lets the desktop match the windows to the installed launcher and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.zumbo"));
  QApplication::setWindowIcon(ui::programIcon());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  QApplication::setFont(font);
  ui::watchMousePresses();
}

void bringCurrentWindowToFront() {
  // Only the background is left (an exercise window closed by its frame, say): the chooser comes
  // back, so that the learner is not stranded.
  if (!showsAWindowToWorkIn()) ui::Windows::show(QStringLiteral("chooser"));
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = ui::Windows::current();
  if (!window) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

}  // namespace shell
