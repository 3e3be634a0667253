/*
 * Runs the program as a separate process, then watches and drives it from outside through the X
 * session. Window queries go through windows(), which asks the session afresh each time, and the
 * waits repeat such a query until it holds or the session gives up. Input is followed by settle(),
 * so that the next query sees the program's reaction and not the screen before it. startAgain()
 * stands apart: it starts a process of its own and reports how that went.
 */
#include "desktop/program.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <stdexcept>

namespace desktop {

namespace {

bool isExerciseTitle(const QString& title) {
  return title.startsWith(titles::chooser + QStringLiteral(": "));
}

// A main window (not a message box or a menu) with that title, or an exercise title it begins
// with.
bool shows(const WindowInfo& window, const QString& title) {
  if (!window.viewable || window.transient || window.overrideRedirect) return false;
  // The chooser must match by its whole title, since an exercise title begins with the chooser's:
  // a plain prefix test for the chooser would also accept the window of exercise 1.
  return window.title == title || (isExerciseTitle(title) && window.title.startsWith(title));
}

bool isMessageBox(const WindowInfo& window) {
  return window.viewable && window.transient && window.title == titles::messageBox;
}

}  // namespace

QString programBinary() {
  const QString chosen = qEnvironmentVariable("ZUMBO_DESKTOP_BINARY");
  return chosen.isEmpty() ? QStringLiteral(ZUMBO_BINARY) : chosen;
}

LaterStart startAgain(const XSession& session, const QProcessEnvironment& environment,
                      std::chrono::milliseconds timeout) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(programBinary(), {});
  if (!process.waitForStarted(10000))
    throw std::runtime_error("the program did not start: " + process.errorString().toStdString());
  const long pid = process.processId();
  LaterStart run;
  // The result of the wait is not needed: after a timeout both ended and showedWindow are still
  // false.
  session.waitUntil(
      [&] {
        run.showedWindow = run.showedWindow || !session.windowsOf(pid).empty();
        run.ended = process.state() == QProcess::NotRunning || process.waitForFinished(0);
        return run.ended || run.showedWindow;
      },
      timeout);
  if (!run.ended) {
    process.kill();
    process.waitForFinished(10000);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    // After a crash ended is true and exitCode stays empty, which tells it from a normal end with
    // a failing status.
    run.exitCode = process.exitCode();
  }
  run.standardError = QString::fromUtf8(process.readAllStandardError());
  return run;
}

Program::Program(XSession& xsession) : Program(xsession, xsession.programEnvironment()) {}

Program::Program(XSession& xsession, const QProcessEnvironment& environment) : session(xsession) {
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  // A file, not a pipe, so that sanitizerReport() can read the output at any time, even while the
  // program runs.
  process.setStandardErrorFile(folder.filePath(QStringLiteral("stderr")));
  process.start(programBinary(), {});
  if (!process.waitForStarted(10000))
    throw std::runtime_error("the program did not start: " + process.errorString().toStdString());
  // Kept because QProcess reports 0 once the process has ended, while the window queries go on
  // using the id.
  processId = process.processId();
  const std::optional<WindowInfo> chooser = waitForWindow(titles::chooser);
  // ~Program() does not run after a throw here; the QProcess member's own destructor kills the
  // process.
  if (!chooser || !focus(*chooser))
    throw std::runtime_error("the chooser did not come up with the focus");
}

Program::~Program() {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  process.waitForFinished(10000);
}

bool Program::running() {
  // Without an event loop the process's end is noticed only by waiting for it.
  return process.state() != QProcess::NotRunning && !process.waitForFinished(0);
}

std::optional<int> Program::waitForExit(std::chrono::milliseconds timeout) {
  if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
    // waitForFinished() also returns false when the process had already ended, for example because
    // running() noticed it earlier. Only a process that still runs is a timeout; otherwise its
    // exit status is read below.
    if (running()) return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process.exitCode();
}

QString Program::sanitizerReport() const {
  QFile errors(folder.filePath(QStringLiteral("stderr")));
  if (!errors.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(errors.readAll());
  // UndefinedBehaviorSanitizer's messages say "runtime error:" without naming a sanitizer, hence
  // the second mark. Either one returns the whole output.
  for (const QString& mark : {QStringLiteral("Sanitizer"), QStringLiteral("runtime error:")})
    if (text.contains(mark)) return text;
  return {};
}

std::vector<WindowInfo> Program::windows() const {
  std::vector<WindowInfo> mapped = session.windowsOf(processId);
  std::erase_if(mapped, [](const WindowInfo& window) { return !window.viewable; });
  return mapped;
}

std::optional<WindowInfo> Program::window(const QString& title) const {
  for (const WindowInfo& candidate : windows())
    if (shows(candidate, title)) return candidate;
  return std::nullopt;
}

std::optional<WindowInfo> Program::waitForWindow(const QString& title) const {
  std::optional<WindowInfo> found;
  // The assignment keeps the window that ended the wait; after a timeout found holds the last,
  // empty answer.
  session.waitUntil([&] { return (found = window(title)).has_value(); });
  return found;
}

bool Program::waitUntilGone(const QString& title) const {
  return session.waitUntil([&] { return !window(title); });
}

int Program::messageBoxCount() const {
  const std::vector<WindowInfo> mapped = windows();
  return static_cast<int>(std::count_if(mapped.begin(), mapped.end(), isMessageBox));
}

std::optional<WindowInfo> Program::messageBox() const {
  const std::vector<WindowInfo> mapped = windows();
  const auto box = std::find_if(mapped.begin(), mapped.end(), isMessageBox);
  if (box == mapped.end()) return std::nullopt;
  return *box;
}

bool Program::waitForMessageBox() const {
  return session.waitUntil([&] { return messageBoxCount() > 0; });
}

bool Program::answerMessageBox() {
  if (!waitForMessageBox()) return false;
  // The wait below is for fewer boxes, not for none: with two open, going from 2 to 1 is enough.
  const int before = messageBoxCount();
  const std::optional<WindowInfo> box = messageBox();
  if (!box || !focus(*box)) return false;
  session.key(QStringLiteral("Return"));
  return session.waitUntil([&] { return messageBoxCount() < before; });
}

int Program::menuCount() const {
  const std::vector<WindowInfo> mapped = windows();
  return static_cast<int>(std::count_if(mapped.begin(), mapped.end(), [](const WindowInfo& w) {
    return w.overrideRedirect && w.viewable;
  }));
}

bool Program::focus(const WindowInfo& target) {
  session.activate(target.id);
  // Taken before settle(), so the result says that the window got the focus, even if the focus
  // moves on while the program settles.
  const bool focused = session.waitUntil([&] { return session.focusedWindow() == target.id; });
  settle();
  return focused;
}

void Program::pressByKey(const QString& chord) {
  session.key(chord);
  // The program must have handled the key before the pause starts, or the 150 ms could run out
  // before the click.
  settle();
  // The click comes when the button is let go, a tenth of a second after the key.
  QThread::msleep(150);
  settle();
}

void Program::settle() {
  // Any window of the program answers for all of it: one thread handles them all. A window may go
  // while it is asked; another one is asked then.
  auto pingAnyWindow = [this] {
    for (int attempt = 0; attempt < 3 && running(); ++attempt) {
      const std::vector<WindowInfo> all = session.windowsOf(processId);
      const auto managed = std::find_if(all.begin(), all.end(),
                                        [](const WindowInfo& w) { return !w.overrideRedirect; });
      // With no managed window there is nothing to ask, so settling ends without waiting.
      if (managed == all.end() || session.pingRoundTrip(managed->id)) return;
    }
  };
  pingAnyWindow();
  pingAnyWindow();
  // The order follows a reaction on its way: the program handles the input, the window manager
  // handles what the program asked of it, and the last ping covers what the window manager sent
  // back.
  session.windowManagerRoundTrip();
  pingAnyWindow();
}

}  // namespace desktop
