// Random real input on a real desktop: keys (mapped characters, Alt keys, Tab, Shift+Tab, Enter,
// Escape), clicks and double-clicks anywhere in the program's windows, switches to another
// program and back, and closes by the window frames. After every step the program is alive and
// clean, shows at most one of its chooser and exercise windows, and has a window to go on from;
// or it has ended by itself, normally.
//
// A seed fixes every step's choices: the kind of step, the keys, and for a window the place in
// the list of the program's windows and the spot in it as a fraction of its width and height.
// Each step draws the same numbers whatever the screen shows, so the choices replay exactly; the
// input they make is the same as long as the program shows the same windows, in the same size.

#include <QTest>
#include <array>
#include <cstdint>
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

// Whether the program shows a window of its own; menus and tool tips do not count.
bool showsWindow(const std::vector<WindowInfo>& mapped) {
  return std::any_of(mapped.begin(), mapped.end(),
                     [](const WindowInfo& w) { return !w.overrideRedirect; });
}

// The numbers of one step, drawn before the step looks at the screen.
class Draw {
 public:
  explicit Draw(std::mt19937& random) {
    for (std::uint32_t& value : values) value = static_cast<std::uint32_t>(random());
  }
  // 0 to 99: the kind of step.
  int roll() const { return static_cast<int>(values.at(0) % 100); }
  // A value from 0 to n - 1 in proportion to draw i.
  int scaled(std::size_t i, int n) const {
    const std::uint64_t product =
        std::uint64_t{values.at(i)} * static_cast<std::uint64_t>(std::max(n, 1));
    return static_cast<int>(product >> 32);
  }
  // The item at the place that draw i gives, in a list of any length.
  template <typename Items>
  auto pick(std::size_t i, const Items& items) const {
    return items.at(static_cast<typename Items::size_type>(scaled(i, int(items.size()))));
  }

 private:
  std::array<std::uint32_t, 6> values{};
};

}  // namespace

class DesktopSoak : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;

  // Does one random step and says what it did.
  QString randomStep(std::mt19937& random, Program& program) {
    const Draw draw(random);
    std::vector<WindowInfo> managed = program.windows();
    std::erase_if(managed, [](const WindowInfo& w) { return w.overrideRedirect; });
    const int roll = draw.roll();
    if (roll < 35) {
      const int count = 1 + draw.scaled(1, 4);
      QString text;
      for (int i = 0; i < count; ++i) text += draw.pick(2 + std::size_t(i), typedKeys);
      session->type(text);
      program.settle();
      return QStringLiteral("type \"%1\"").arg(text);
    }
    if (roll < 55) {
      const QString chord = draw.pick(1, altKeys);
      program.pressByKey(chord);
      return chord;
    }
    if (roll < 75) {
      const QString key = draw.pick(1, movingKeys);
      session->key(key);
      program.settle();
      return key;
    }
    if (roll < 90 && !managed.empty()) {
      const WindowInfo window = draw.pick(1, managed);
      const XSession::Rect area = session->geometry(window.id);
      const int x = draw.scaled(2, area.width);
      const int y = draw.scaled(3, area.height);
      const int count = draw.scaled(4, 5) == 0 ? 2 : 1;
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
      const WindowInfo window = draw.pick(1, managed);
      session->activate(window.id);
      program.settle();
      return QStringLiteral("switch to \"%1\"").arg(window.title);
    }
    if (!managed.empty()) {
      const WindowInfo window = draw.pick(1, managed);
      session->closeByFrame(window.id);
      program.settle();
      return QStringLiteral("close \"%1\" by its frame").arg(window.title);
    }
    return QStringLiteral("nothing (no window)");
  }

  // Empty while the program is sound, else what is wrong. Between one window going and the next
  // one coming the program shows none for a moment, which a step may catch: it has ten seconds
  // to show a window again or to end.
  QString fault(Program& program) const {
    const QString report = program.sanitizerReport();
    if (!report.isEmpty()) return QStringLiteral("sanitizer report:\n") + report;
    std::vector<WindowInfo> mapped;
    const bool windowOrEnd = session->waitUntil(
        [&] { return !program.running() || showsWindow(mapped = program.windows()); });
    if (!program.running()) {
      const std::optional<int> exitCode = program.waitForExit(0s);
      if (exitCode != 0) return QStringLiteral("the program crashed or failed");
      return {};
    }
    if (!windowOrEnd) return QStringLiteral("no window is left and the program keeps running");
    if (std::count_if(mapped.begin(), mapped.end(), isChooserOrExercise) > 1)
      return QStringLiteral("two of the chooser and the exercise windows are mapped");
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
