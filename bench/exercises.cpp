// exercises: how fast the exercises answer the learner.
//
//   exercises [--seed N] [--runs2 N] [--runs3 N]
//
// 1. Builds and checks every form of exercise 1's table (every noun, person and kind of
//    possession), in rounds of at least a fifth of a second, and gives the median time per form.
// 2. Drives the real windows, offscreen, with real key events, as a learner who knows every answer:
//    exercise 1 in one whole extended run (1a-f, Plus, Start: 185 questions), exercise 2 (the 29
//    gaps) and exercise 3 (nine phrases) in several runs each. Each sample is the time from the
//    Enter that answers a question until the next question is on screen: the program has judged
//    the answer, put up the next question and repainted, and the event loop is idle again.
//
// Prints the rows of the benchmark table in bench/README.md, then one line on how they were taken.
// A wrong judgment or a question that never comes ends it with an error.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gaptext/gaptextwindow.h"
#include "grammar/formbuilder.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/app.h"
#include "shell/chooser.h"
#include "shell/program.h"
#include "ui/answerbox.h"
#include "ui/messageboxes.h"
#include "ui/windows.h"

namespace {

struct Options {
  std::uint32_t seed = 2024;
  int runs2 = 10;  // runs of exercise 2, 28 samples each
  int runs3 = 30;  // runs of exercise 3, 8 samples each
};

[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "exercises: %s\n", qPrintable(message));
  std::exit(1);
}

Options parseOptions(const QStringList& arguments) {
  Options options;
  for (int i = 1; i + 1 < arguments.size(); i += 2) {
    bool number = false;
    const int value = arguments.at(i + 1).toInt(&number);
    if (!number || value < 1) fail(QStringLiteral("not a positive number: ") + arguments.at(i + 1));
    if (arguments.at(i) == QLatin1String("--seed"))
      options.seed = static_cast<std::uint32_t>(value);
    else if (arguments.at(i) == QLatin1String("--runs2"))
      options.runs2 = value;
    else if (arguments.at(i) == QLatin1String("--runs3"))
      options.runs3 = value;
    else
      fail(QStringLiteral("usage: exercises [--seed N] [--runs2 N] [--runs3 N]"));
  }
  if (arguments.size() % 2 == 0) fail(QStringLiteral("an option lacks its value"));
  return options;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile90(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[(values.size() * 9 - 1) / 10];
}

// ---- Form building ----

// The two kinds of possession.
constexpr grammar::Possession kinds[] = {grammar::Possession::singular,
                                         grammar::Possession::plural};

// Builds every form of the table and checks it as the learner's answer; returns how many.
int buildAndCheckEveryForm(grammar::BuilderState& s) {
  int forms = 0;
  for (int index = 0; index < grammar::nounCount; ++index) {
    for (const grammar::Possession kind : kinds) {
      for (int person = 1; person <= 6; ++person) {
        s.nounIndex = index;
        s.person = person;
        grammar::buildAnswer(s, kind);
        if (!grammar::checkAnswer(s, s.solution, kind))
          fail(QStringLiteral("the check refuses the built form %1 (noun %2, person %3, %4)")
                   .arg(s.solution)
                   .arg(index)
                   .arg(person)
                   .arg(kind == grammar::Possession::plural ? "plural" : "singular"));
        ++forms;
      }
    }
  }
  return forms;
}

struct FormFigures {
  double nsPerForm = 0;
  int forms = 0;
  int rounds = 0;
};

FormFigures measureFormBuilding() {
  grammar::BuilderState s;
  grammar::fillNounBank(s.nouns);
  FormFigures figures;
  figures.forms = buildAndCheckEveryForm(s);  // warm-up, and the count of forms
  std::vector<double> perForm;
  for (figures.rounds = 0; figures.rounds < 9; ++figures.rounds) {
    QElapsedTimer clock;
    clock.start();
    long long built = 0;
    while (clock.nsecsElapsed() < 200'000'000) built += buildAndCheckEveryForm(s);
    perForm.push_back(static_cast<double>(clock.nsecsElapsed()) / static_cast<double>(built));
  }
  figures.nsPerForm = median(perForm);
  return figures;
}

// ---- The windows ----

// Counts the paint events of every widget, so that a sample ends only once something was drawn.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

PaintCounter& paintCounter() {
  static PaintCounter counter;
  return counter;
}

// The messages that would have been shown in a modal box.
QStringList& messages() {
  static QStringList shown;
  return shown;
}

template <typename T>
T* child(QWidget* window, const QString& name) {
  T* found = window ? window->findChild<T*>(name) : nullptr;
  if (!found) fail(QStringLiteral("no control ") + name);
  return found;
}

void click(QWidget* window, const char* button) {
  QTest::mouseClick(child<QAbstractButton>(window, QLatin1String(button)), Qt::LeftButton);
  QCoreApplication::processEvents();
}

// A fresh chooser, and from it the exercise window by its launch button.
QWidget* openFromChooser(shell::Program& program, const char* launchButton,
                         const QString& windowName) {
  program.windows().unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* chooser = program.showChooser();
  if (!chooser || !QTest::qWaitForWindowExposed(chooser))
    fail(QStringLiteral("the chooser did not open"));
  click(chooser, launchButton);
  // The window shown last is the one the launch button opened.
  QWidget* window = program.windows().current();
  if (!window || window->objectName() != windowName)
    fail(windowName + QStringLiteral(" did not open"));
  QApplication::setActiveWindow(window);
  if (!QTest::qWaitForWindowActive(window)) fail(windowName + QStringLiteral(" is not active"));
  return window;
}

// Replaces the box's text by the answer, typed key by key.
void typeAnswer(QWidget* box, const QString& answer) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : answer) {
    if (c.unicode() < 128)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Presses Enter in the box and returns the nanoseconds until the next question is on screen:
// nextShown holds, something was painted and no event is left to handle.
double timedEnter(QWidget* box, const std::function<bool()>& nextShown, const QString& where) {
  const int messagesBefore = static_cast<int>(messages().size());
  paintCounter().paints = 0;
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(box, Qt::Key_Return);
  for (int round = 0; !(nextShown() && paintCounter().paints > 0); ++round) {
    if (messages().size() > messagesBefore)
      fail(where + QStringLiteral(": the answer was refused: ") + messages().constLast());
    if (round == 1000) fail(where + QStringLiteral(": the next question did not come"));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return static_cast<double>(clock.nsecsElapsed());
}

// Exercise 1: one whole extended run of 1a-f.
std::vector<double> runExercise1(shell::Program& program) {
  QWidget* possessiveWindow =
      openFromChooser(program, "exercise1MixedButton", QStringLiteral("possessiveWindow"));
  click(possessiveWindow, "plusButton");
  click(possessiveWindow, "startButton");
  const possessive::PossessiveState& s = program.states().possessive;
  auto* box = child<ui::AnswerBox>(possessiveWindow, QStringLiteral("answerBox"));
  auto* next = child<QAbstractButton>(possessiveWindow, QStringLiteral("nextButton"));
  if (s.run.target != 185)
    fail(QStringLiteral("the extended run has %1 questions, not 185").arg(s.run.target));
  std::vector<double> samples;
  for (int question = 1; question < s.run.target; ++question) {
    typeAnswer(box, s.solution);
    const int right = s.run.rightFirstTry;
    samples.push_back(timedEnter(
        box, [&] { return s.run.rightFirstTry == right + 1 && next->isEnabled(); },
        QStringLiteral("exercise 1, question %1").arg(question)));
  }
  // The last answer ends the run.
  typeAnswer(box, s.solution);
  QTest::keyClick(box, Qt::Key_Return);
  if (next->isEnabled()) fail(QStringLiteral("exercise 1: the run did not end after 185"));
  return samples;
}

// Exercise 2: the gaps in order, in several runs.
std::vector<double> runExercise2(shell::Program& program, int runs) {
  QWidget* gapTextWindow =
      openFromChooser(program, "exercise2Button", QStringLiteral("gapTextWindow"));
  const gaptext::GapTextState& s = program.states().gapText;
  std::vector<double> samples;
  for (int run = 0; run < runs; ++run) {
    click(gapTextWindow, "startButton");  // Start, or Restart
    for (int gap = 0; gap < gaptext::gapCount; ++gap) {
      auto* box = child<ui::AnswerBox>(gapTextWindow, QStringLiteral("gap_%1").arg(gap));
      if (s.currentGap != gap || !box->hasFocus())
        fail(QStringLiteral("exercise 2: gap %1 is not the current one").arg(gap));
      typeAnswer(box, s.run.solutions.at(gap));
      if (gap + 1 == gaptext::gapCount) {
        QTest::keyClick(box, Qt::Key_Return);
        break;
      }
      auto* following = child<ui::AnswerBox>(gapTextWindow, QStringLiteral("gap_%1").arg(gap + 1));
      samples.push_back(timedEnter(
          box, [&] { return s.currentGap == gap + 1 && following->hasFocus(); },
          QStringLiteral("exercise 2, gap %1").arg(gap)));
    }
    if (s.run.gapsClosed() != gaptext::gapCount)
      fail(QStringLiteral("exercise 2: a gap is still open"));
  }
  return samples;
}

// Exercise 3: the nine phrases, in several runs.
std::vector<double> runExercise3(shell::Program& program, int runs) {
  QWidget* phraseWindow =
      openFromChooser(program, "exercise3Button", QStringLiteral("phraseWindow"));
  const phrases::PhraseState& s = program.states().phrases;
  auto* box = child<ui::AnswerBox>(phraseWindow, QStringLiteral("answerBox"));
  std::vector<double> samples;
  for (int run = 0; run < runs; ++run) {
    click(phraseWindow, "startButton");  // Start, or Restart
    const int length = s.run ? s.run->length : 0;
    if (length != 9) fail(QStringLiteral("exercise 3 has %1 phrases, not 9").arg(length));
    for (int phrase = 1; phrase < length; ++phrase) {
      typeAnswer(box, s.expectedAnswer());
      const int shown = s.run->questionsShown;
      samples.push_back(timedEnter(
          box, [&] { return s.run->questionsShown == shown + 1; },
          QStringLiteral("exercise 3, phrase %1").arg(phrase)));
    }
    const int before = static_cast<int>(messages().size());
    typeAnswer(box, s.expectedAnswer());
    QTest::keyClick(box, Qt::Key_Return);
    if (messages().size() != before + 1) fail(QStringLiteral("exercise 3: the run did not end"));
  }
  return samples;
}

void printRow(const QString& measure, const std::vector<double>& samples, const QString& what) {
  const double ms = median(samples) / 1e6;
  std::printf("| %s, median (ms) | %.3f (90%%: %.3f; %zu %s) | – | – | < 1: %s |\n",
              qPrintable(measure), ms, percentile90(samples) / 1e6, samples.size(),
              qPrintable(what), ms < 1.0 ? "met" : "missed");
}

// Qt's notes about the offscreen platform would break up the table; real errors still show.
void quietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler(quietNotes);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Options options = parseOptions(QCoreApplication::arguments());

  const FormFigures forms = measureFormBuilding();

  shell::Program program;
  shell::setUpApplication(program);
  program.states().aboutMode = shell::AboutMode::Information;
  program.random().seed(options.seed);
  program.messageBoxes().replace(
      [](const QString& prompt, ui::MessageIcon, const QString&) { messages() << prompt; }, [] {});
  app.installEventFilter(&paintCounter());

  const std::vector<double> exercise1 = runExercise1(program);
  const std::vector<double> exercise2 = runExercise2(program, options.runs2);
  const std::vector<double> exercise3 = runExercise3(program, options.runs3);
  program.windows().unloadAll();

  std::printf(
      "| form building: build and check every form, median (ns per form) | %.0f | – | – |"
      " for information |\n",
      forms.nsPerForm);
  printRow(QStringLiteral("exercise 1, Enter to the next question"), exercise1,
           QStringLiteral("questions, one extended run"));
  printRow(QStringLiteral("exercise 2, Enter to the next gap"), exercise2,
           QStringLiteral("gaps, %1 runs").arg(options.runs2));
  printRow(QStringLiteral("exercise 3, Enter to the next phrase"), exercise3,
           QStringLiteral("phrases, %1 runs").arg(options.runs3));
  std::printf(
      "\nExercises offscreen (QT_QPA_PLATFORM=%s), seed %u; forms: %d per pass (%d nouns, "
      "6 persons, 2 kinds), median of %d rounds of at least 200 ms each.\n",
      qgetenv("QT_QPA_PLATFORM").constData(), options.seed, forms.forms, grammar::nounCount,
      forms.rounds);
  return 0;
}
