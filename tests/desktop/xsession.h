#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <vector>

// Xlib's headers define macros (Bool, Status, None...) that clash with Qt; only the handle types
// are named here.
struct _XDisplay;
using Display = _XDisplay;
union _XEvent;
using XEvent = _XEvent;
using XWindow = unsigned long;

namespace desktop {

using namespace std::chrono_literals;

// A top-level window as X and the window manager show it.
struct WindowInfo {
  XWindow id = 0;
  QString title;
  long pid = 0;
  bool transient = false;         // a dialog of another window (message boxes)
  bool overrideRedirect = false;  // unmanaged (popup menus)
  bool viewable = false;
};

// A private X server (Xvfb) with a window manager (openbox), and real input through XTest.
// Waits follow what X shows, each with a timeout; nothing is posted into the program's toolkit.
class XSession {
 public:
  // Starts both, on a screen of that size in pixels; throws when they cannot start.
  explicit XSession(int width = 1280, int height = 1024);
  ~XSession();

  // Empty when Xvfb and openbox are installed, else what to do about it.
  static QString missingTools();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // ":N", for the DISPLAY of programs started on this server.
  QString displayName() const { return display; }
  // The environment of a program started on this display: the X platform, and a runtime folder of
  // the session's own, where the program leaves its socket for later starts.
  QProcessEnvironment programEnvironment() const;
  QString runtimeFolder() const { return runtime.path(); }

  // Managed windows (the window manager's client list) and unmanaged mapped ones, of one process.
  std::vector<WindowInfo> windowsOf(long pid) const;

  // A key chord such as "alt+s", "shift+Tab", "Return", "F10" or "apostrophe": X key names joined
  // with modifiers. Shifted symbols press Shift on their own.
  void key(const QString& chord);
  // Types printable ASCII text, one real key press per character.
  void type(const QString& text);
  // Mouse buttons as X numbers them.
  enum Button : unsigned { left = 1, middle = 2, right = 3 };
  // Clicks (count times, at the platform's pace) at x, y inside the window's client area.
  void click(XWindow window, int x, int y, int count = 1, Button button = left);
  // The same at a point of the screen.
  void clickAt(int rootX, int rootY, int count = 1, Button button = left);
  // Client-area geometry in root coordinates.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Rect geometry(XWindow window) const;
  // The window with the frame that the window manager has put round it, in root coordinates; the
  // client area alone while it has none.
  Rect frameGeometry(XWindow window) const;
  // The part of the screen that the window manager gives to windows (without panels and docks).
  Rect workArea() const;
  // The window's client area as the X server shows it now; null when the window is gone.
  QImage grab(XWindow window) const;

  // Asks the window manager to activate the window, as a task bar does.
  void activate(XWindow window);
  // Asks the window manager to minimise the window, as its frame's button does.
  void minimize(XWindow window);
  // Asks the window manager to close the window, as its frame's close button does.
  void closeByFrame(XWindow window);
  // A window of a second X client (this session's own connection) to switch to and from.
  XWindow otherClient();
  // The window that has the input focus, or 0.
  XWindow focusedWindow() const;

  // A round trip through a program: a window manager's ping, which the window's toolkit answers
  // once it has handled the events before it. False when no answer came, or the window went.
  bool pingRoundTrip(XWindow window);
  // A round trip through the window manager: every window mapped before has been managed.
  void windowManagerRoundTrip();

  // Polls X until the condition holds or the timeout passes; returns the condition's last value.
  bool waitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds timeout = 10s) const;

 private:
  bool exists(XWindow window) const;
  // Reads the events that come until one is the reply, for at most five seconds or until giveUp
  // holds; the others are dropped. True when the reply came.
  bool awaitEvent(const std::function<bool(const XEvent&)>& isReply,
                  const std::function<bool()>& giveUp);
  void pressAndRelease(unsigned keycode, const std::vector<unsigned>& modifiers);
  void flush() const;

  QTemporaryDir runtime;
  QProcess server;
  QProcess windowManager;
  QString display;
  Display* x = nullptr;
  XWindow root = 0;
  XWindow probe = 0;  // unmapped; the window manager's frame-extents replies land on it
  XWindow other = 0;
  long pingSerial = 0;
};

}  // namespace desktop
