#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "desktop/xsession.h"

namespace desktop {

// The window titles the program shows.
namespace titles {
inline const QString chooser = QStringLiteral("  Zumbó! ---  12. lecke");
inline const QString background = QStringLiteral("   Z U M B Ó  !");
inline const QString about = QStringLiteral("  About Zumbó!");
// Message boxes carry the chooser's title; they are told apart as dialogs of another window.
inline const QString messageBox = chooser;
// "1." for exercise 1, "2." for the gap text, "3." and "4." for the phrase window.
inline QString exercise(int number) {
  return chooser + QStringLiteral(": %1.").arg(number);
}
}  // namespace titles

// The program under test, started on the session's display with its standard error kept.
class Program {
 public:
  // Starts the program and waits until its chooser is mapped and has the focus; with an
  // environment of its own instead of the session's program environment.
  explicit Program(XSession& session);
  Program(XSession& session, const QProcessEnvironment& environment);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  long pid() const { return processId; }
  bool running();
  // Waits for the program to end by itself; its exit status, or nothing on a timeout or crash.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = 10s);
  // What the sanitizers reported on standard error, or empty.
  QString sanitizerReport() const;

  // The program's mapped windows.
  std::vector<WindowInfo> windows() const;
  // The mapped window whose title is the given one or, for an exercise, begins with it.
  std::optional<WindowInfo> window(const QString& title) const;
  // Waits for that window; fails the wait after the timeout.
  std::optional<WindowInfo> waitForWindow(const QString& title) const;
  bool waitUntilGone(const QString& title) const;
  // Mapped message boxes, and one of them.
  int messageBoxCount() const;
  std::optional<WindowInfo> messageBox() const;
  bool waitForMessageBox() const;
  // Waits for a message box, presses Enter in it and waits until it has gone.
  bool answerMessageBox();
  // The open popup menus.
  int menuCount() const;

  // Makes the window active, as a click on its task bar entry does, and waits for its focus.
  bool focus(const WindowInfo& window);
  // Presses a button by its Alt key and waits until it has been clicked: the toolkit shows the
  // button pressed for a moment first.
  void pressByKey(const QString& chord);
  // Gives the program time to show whatever the input so far makes it show.
  void settle();

 private:
  XSession& session;
  QTemporaryDir folder;
  QProcess process;
  long processId = 0;
};

// The program's binary: the build's, unless ZUMBO_DESKTOP_BINARY names another.
QString programBinary();

// A start of the program on a display where it may be running already.
struct LaterStart {
  bool ended = false;           // it ended by itself in the time given
  std::optional<int> exitCode;  // its exit status when it ended normally
  bool showedWindow = false;    // it showed a window of its own meanwhile
  QString standardError;
};
// Starts the program with that environment and waits until it ends or shows a window, for at most
// the timeout; a program still running then is killed.
LaterStart startAgain(const XSession& session, const QProcessEnvironment& environment,
                      std::chrono::milliseconds timeout = 10s);

}  // namespace desktop
