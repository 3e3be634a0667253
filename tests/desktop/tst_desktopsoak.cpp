// Random real input on a real desktop: keys (mapped characters, Alt keys, Tab, Shift+Tab, Enter,
// Escape), clicks and double-clicks anywhere in the program's windows, switches to another
// program and back, and closes by the window frames. After every step the program is alive and
// clean, shows at most one of its chooser and exercise windows, and has a window to go on from;
// or it has ended by itself, normally. Fixed seeds make every run replay the same input.

#include <QTest>
#include <memory>
#include <random>

#include "desktop/program.h"
#include "desktop/xsession.h"

using namespace desktop;

namespace {

constexpr int stepsPerSeed = 600;

// The keys a learner types, mapped ones included (see the key chart).
const QString typedKeys = QStringLiteral("abcdefghijklmnoprstuvyz '\";:`~=+0)[{]}-_\\|");
// Every Alt key that some window of the program uses, and a few that none uses.
const QStringList altKeys = {"alt+s", "alt+n",    "alt+o", "alt+l", "alt+p", "alt+h",
                             "alt+c", "alt+e",    "alt+r", "alt+1", "alt+2", "alt+3",
                             "alt+4", "alt+plus", "alt+a", "alt+t", "alt+k", "alt+apostrophe"};
const QStringList movingKeys = {"Tab",  "shift+Tab", "Return", "Escape", "F10",
                                "Down", "Up",        "Left",   "Right"};

bool isChooserOrExercise(const WindowInfo& window) {
  return !window.transient && !window.overrideRedirect &&
         (window.title == titles::chooser ||
          window.title.startsWith(titles::chooser + QStringLiteral(": ")));
}

}  // namespace

class DesktopSoak : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;

  template <typename Items>
  static auto pick(std::mt19937& random, const Items& items) {
    std::uniform_int_distribution<qsizetype> index(0, items.size() - 1);
    return items.at(index(random));
  }

  // Does one random step and says what it did.
  QString randomStep(std::mt19937& random, Program& program) {
    std::vector<WindowInfo> managed = program.windows();
    std::erase_if(managed, [](const WindowInfo& w) { return w.overrideRedirect; });
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 35) {
      const int count = std::uniform_int_distribution<int>(1, 4)(random);
      QString text;
      for (int i = 0; i < count; ++i) text += pick(random, typedKeys);
      session->type(text);
      program.settle();
      return QStringLiteral("type \"%1\"").arg(text);
    }
    if (roll < 55) {
      const QString chord = pick(random, altKeys);
      program.pressByKey(chord);
      return chord;
    }
    if (roll < 75) {
      const QString key = pick(random, movingKeys);
      session->key(key);
      program.settle();
      return key;
    }
    if (roll < 90 && !managed.empty()) {
      const WindowInfo window = pick(random, managed);
      const XSession::Rect area = session->geometry(window.id);
      const int x = std::uniform_int_distribution<int>(0, std::max(area.width - 1, 0))(random);
      const int y = std::uniform_int_distribution<int>(0, std::max(area.height - 1, 0))(random);
      const int count = std::uniform_int_distribution<int>(0, 4)(random) == 0 ? 2 : 1;
      session->click(window.id, x, y, count);
      program.settle();
      return QStringLiteral("click x%1 at %2,%3 in \"%4\"")
          .arg(count)
          .arg(x)
          .arg(y)
          .arg(window.title);
    }
    if (roll < 94) {
      session->activate(session->otherClient());
      program.settle();
      return QStringLiteral("switch to another program");
    }
    if (roll < 98 && !managed.empty()) {
      const WindowInfo window = pick(random, managed);
      session->activate(window.id);
      program.settle();
      return QStringLiteral("switch to \"%1\"").arg(window.title);
    }
    if (!managed.empty()) {
      const WindowInfo window = pick(random, managed);
      session->closeByFrame(window.id);
      program.settle();
      return QStringLiteral("close \"%1\" by its frame").arg(window.title);
    }
    return QStringLiteral("nothing (no window)");
  }

  // Empty while the program is sound, else what is wrong.
  static QString fault(Program& program) {
    const QString report = program.sanitizerReport();
    if (!report.isEmpty()) return QStringLiteral("sanitizer report:\n") + report;
    if (!program.running()) {
      const std::optional<int> exitCode = program.waitForExit(0s);
      if (exitCode != 0) return QStringLiteral("the program crashed or failed");
      return {};
    }
    const std::vector<WindowInfo> mapped = program.windows();
    if (std::count_if(mapped.begin(), mapped.end(), isChooserOrExercise) > 1)
      return QStringLiteral("two of the chooser and the exercise windows are mapped");
    const bool anyWindow = std::any_of(mapped.begin(), mapped.end(),
                                       [](const WindowInfo& w) { return !w.overrideRedirect; });
    if (!anyWindow && !program.waitForExit())
      return QStringLiteral("no window is left and the program keeps running");
    return {};
  }

 private slots:
  void initTestCase() {
    if (const QString missing = XSession::missingTools(); !missing.isEmpty())
      QSKIP(qPrintable(missing));
    session = std::make_unique<XSession>();
  }

  void randomInputLeavesTheProgramUsable_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {11u, 29u, 47u}) QTest::addRow("seed %u", seed) << seed;
  }
  void randomInputLeavesTheProgramUsable() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    auto program = std::make_unique<Program>(*session);
    QStringList recent;
    int restarts = 0;
    for (int step = 0; step < stepsPerSeed; ++step) {
      recent << randomStep(random, *program);
      if (recent.size() > 12) recent.removeFirst();
      const QString wrong = fault(*program);
      if (!wrong.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                             .arg(seed)
                             .arg(step)
                             .arg(wrong, recent.join(QStringLiteral("\n  ")))));
      if (!program->running()) {
        // Ended through End or its last window: a learner would start it again.
        program = std::make_unique<Program>(*session);
        ++restarts;
      }
    }
    qInfo("seed %u: %d steps, %d restarts after a normal end", seed, stepsPerSeed, restarts);
  }

  void cleanupTestCase() { session.reset(); }
};

QTEST_GUILESS_MAIN(DesktopSoak)
#include "tst_desktopsoak.moc"
