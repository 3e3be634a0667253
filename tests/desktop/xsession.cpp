#include "desktop/xsession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <array>
#include <stdexcept>

namespace desktop {

namespace {

// Windows come and go while they are read; an error about one that has just gone is expected.
int ignoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

Atom atom(Display* x, const char* name) {
  return XInternAtom(x, name, False);
}

// A property's items, read whole; empty when the window or the property is gone.
template <typename Item>
std::vector<Item> property(Display* x, XWindow window, Atom name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  if (XGetWindowProperty(x, window, name, 0, 65536, False, type, &actualType, &format, &count,
                         &remaining, &data) != Success)
    return items;
  if (data && actualType == type) {
    // Format 32 items are longs in Xlib, whatever their wire size.
    if constexpr (sizeof(Item) == sizeof(long)) {
      if (format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(values[i]));
      }
    } else if (format == 8) {
      items.assign(data, data + count);
    }
  }
  if (data) XFree(data);
  return items;
}

QString titleOf(Display* x, XWindow window) {
  const auto utf8 =
      property<unsigned char>(x, window, atom(x, "_NET_WM_NAME"), atom(x, "UTF8_STRING"));
  if (!utf8.empty())
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
  const auto latin1 = property<unsigned char>(x, window, XA_WM_NAME, XA_STRING);
  return QString::fromLatin1(reinterpret_cast<const char*>(latin1.data()),
                             static_cast<qsizetype>(latin1.size()));
}

void sendToRoot(Display* x, XWindow root, XWindow window, Atom type, std::array<long, 3> data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data.at(i);
  XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Starts a program and waits until it runs; throws when it cannot.
void startProcess(QProcess& process, const QString& program, const QStringList& arguments) {
  process.start(program, arguments);
  if (!process.waitForStarted(10000))
    throw std::runtime_error(
        QStringLiteral("%1 did not start: %2").arg(program, process.errorString()).toStdString());
}

}  // namespace

QString XSession::missingTools() {
  for (const char* tool : {"Xvfb", "openbox"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("Xvfb and openbox are missing; ./zumbo.sh test installs them");
  return {};
}

XSession::XSession(int width, int height) {
  // Xvfb picks a free display and writes its number to the descriptor given (its stdout here).
  startProcess(server, QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
  while (!server.canReadLine() && server.waitForReadyRead(10000)) {
  }
  const QByteArray number = server.readLine().trimmed();
  if (number.isEmpty()) throw std::runtime_error("Xvfb gave no display number");
  display = QStringLiteral(":") + QString::fromLatin1(number);

  x = XOpenDisplay(display.toLatin1().constData());
  if (!x) throw std::runtime_error("cannot open the Xvfb display");
  XSetErrorHandler(ignoreXErrors);
  root = DefaultRootWindow(x);
  // The toolkit answers a ping on the root window, to the clients that select its structure
  // changes; the window manager's replies come as property changes on the probe.
  XSelectInput(x, root, StructureNotifyMask);
  probe = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(x, probe, PropertyChangeMask);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  windowManager.setProcessEnvironment(environment);
  startProcess(windowManager, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  const Atom check = atom(x, "_NET_SUPPORTING_WM_CHECK");
  if (!waitUntil([&] { return !property<long>(x, root, check, XA_WINDOW).empty(); }))
    throw std::runtime_error("openbox did not take the display");
}

XSession::~XSession() {
  if (x) XCloseDisplay(x);
  for (QProcess* process : {&windowManager, &server}) {
    process->terminate();
    if (!process->waitForFinished(5000)) process->kill();
    process->waitForFinished(5000);
  }
}

QProcessEnvironment XSession::programEnvironment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  // The program stays off the session bus of a developer's own desktop.
  environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  return environment;
}

std::vector<WindowInfo> XSession::windowsOf(long pid) const {
  // Each question is a round trip to the server, and the soak asks this after every step: a
  // window is described only once it is known to be the program's.
  const Atom pidAtom = atom(x, "_NET_WM_PID");
  auto ownedByProgram = [&](XWindow window) {
    const auto pids = property<long>(x, window, pidAtom, XA_CARDINAL);
    return !pids.empty() && pids.front() == pid;
  };
  auto describe = [&](XWindow window, const XWindowAttributes& attributes) {
    WindowInfo info;
    info.id = window;
    info.pid = pid;
    info.viewable = attributes.map_state == IsViewable;
    info.overrideRedirect = attributes.override_redirect;
    XWindow owner = 0;
    info.transient = XGetTransientForHint(x, window, &owner) && owner != 0;
    info.title = titleOf(x, window);
    return info;
  };
  std::vector<WindowInfo> found;
  for (long id : property<long>(x, root, atom(x, "_NET_CLIENT_LIST"), XA_WINDOW)) {
    const auto window = static_cast<XWindow>(id);
    if (!ownedByProgram(window)) continue;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x, window, &attributes)) attributes = XWindowAttributes{};
    found.push_back(describe(window, attributes));
  }
  // Popup menus are mapped straight on the root, unmanaged.
  XWindow rootReturn = 0;
  XWindow parent = 0;
  XWindow* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x, root, &rootReturn, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(x, children[i], &attributes) || !attributes.override_redirect ||
          attributes.map_state != IsViewable || !ownedByProgram(children[i]))
        continue;
      found.push_back(describe(children[i], attributes));
    }
    if (children) XFree(children);
  }
  return found;
}

void XSession::key(const QString& chord) {
  const QStringList parts = chord.split(u'+');
  std::vector<unsigned> modifiers;
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    const QString name = parts.at(i).toLower();
    const KeySym modifier = name == u"alt"     ? XK_Alt_L
                            : name == u"ctrl"  ? XK_Control_L
                            : name == u"shift" ? XK_Shift_L
                                               : NoSymbol;
    if (modifier == NoSymbol) throw std::invalid_argument("unknown modifier in a key chord");
    modifiers.push_back(XKeysymToKeycode(x, modifier));
  }
  const KeySym symbol = XStringToKeysym(parts.last().toLatin1().constData());
  const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(x, symbol);
  if (code == 0) throw std::invalid_argument("a key chord names a key this keyboard lacks");
  // A symbol on the shifted level of its key needs Shift, as on a real keyboard.
  if (XkbKeycodeToKeysym(x, code, 0, 0) != symbol && XkbKeycodeToKeysym(x, code, 0, 1) == symbol)
    modifiers.push_back(XKeysymToKeycode(x, XK_Shift_L));
  pressAndRelease(code, modifiers);
}

void XSession::type(const QString& text) {
  for (QChar character : text) {
    if (character.unicode() < 0x20 || character.unicode() > 0x7e)
      throw std::invalid_argument("type() takes printable ASCII only");
    // The key symbols of printable ASCII are the characters' own codes.
    const auto symbol = static_cast<KeySym>(character.unicode());
    const KeyCode code = XKeysymToKeycode(x, symbol);
    std::vector<unsigned> modifiers;
    if (XkbKeycodeToKeysym(x, code, 0, 0) != symbol)
      modifiers.push_back(XKeysymToKeycode(x, XK_Shift_L));
    pressAndRelease(code, modifiers);
  }
}

void XSession::pressAndRelease(unsigned keycode, const std::vector<unsigned>& modifiers) {
  for (unsigned modifier : modifiers) XTestFakeKeyEvent(x, modifier, True, CurrentTime);
  XTestFakeKeyEvent(x, keycode, True, CurrentTime);
  XTestFakeKeyEvent(x, keycode, False, CurrentTime);
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
    XTestFakeKeyEvent(x, *it, False, CurrentTime);
  flush();
}

void XSession::click(XWindow window, int atX, int atY, int count, Button button) {
  const Rect area = geometry(window);
  clickAt(area.x + atX, area.y + atY, count, button);
}

void XSession::clickAt(int rootX, int rootY, int count, Button button) {
  XTestFakeMotionEvent(x, -1, rootX, rootY, CurrentTime);
  flush();
  QThread::msleep(50);
  for (int i = 0; i < count; ++i) {
    // A hand holds the button for a moment, and clicks twice well inside any double-click
    // interval.
    if (i > 0) QThread::msleep(100);
    XTestFakeButtonEvent(x, button, True, CurrentTime);
    flush();
    QThread::msleep(15);
    XTestFakeButtonEvent(x, button, False, CurrentTime);
    flush();
  }
}

XSession::Rect XSession::geometry(XWindow window) const {
  Rect area;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x, window, &attributes)) return area;
  XWindow child = 0;
  XTranslateCoordinates(x, window, root, 0, 0, &area.x, &area.y, &child);
  area.width = attributes.width;
  area.height = attributes.height;
  return area;
}

XSession::Rect XSession::frameGeometry(XWindow window) const {
  Rect frame = geometry(window);
  // Left, right, top and bottom, as the window manager tells them.
  const auto extents = property<long>(x, window, atom(x, "_NET_FRAME_EXTENTS"), XA_CARDINAL);
  if (extents.size() == 4) {
    frame.x -= static_cast<int>(extents.at(0));
    frame.y -= static_cast<int>(extents.at(2));
    frame.width += static_cast<int>(extents.at(0) + extents.at(1));
    frame.height += static_cast<int>(extents.at(2) + extents.at(3));
  }
  return frame;
}

XSession::Rect XSession::workArea() const {
  // One desktop: its x, y, width and height.
  const auto area = property<long>(x, root, atom(x, "_NET_WORKAREA"), XA_CARDINAL);
  if (area.size() < 4) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, root, &attributes);
    return {0, 0, attributes.width, attributes.height};
  }
  return {static_cast<int>(area.at(0)), static_cast<int>(area.at(1)), static_cast<int>(area.at(2)),
          static_cast<int>(area.at(3))};
}

QImage XSession::grab(XWindow window) const {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x, window, &attributes)) return {};
  XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return {};
  QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int row = 0; row < attributes.height; ++row)
    for (int column = 0; column < attributes.width; ++column)
      picture.setPixel(column, row, static_cast<QRgb>(XGetPixel(image, column, row)) | 0xFF000000u);
  XDestroyImage(image);
  return picture;
}

void XSession::activate(XWindow window) {
  // Source 2: a pager or task bar, which the window manager obeys at once.
  sendToRoot(x, root, window, atom(x, "_NET_ACTIVE_WINDOW"), {2, CurrentTime, 0});
  flush();
}

void XSession::minimize(XWindow window) {
  XIconifyWindow(x, window, DefaultScreen(x));
  flush();
}

void XSession::closeByFrame(XWindow window) {
  sendToRoot(x, root, window, atom(x, "_NET_CLOSE_WINDOW"), {CurrentTime, 2, 0});
  flush();
}

XWindow XSession::otherClient() {
  if (other) return other;
  other = XCreateSimpleWindow(x, root, 900, 40, 240, 120, 0, 0, 0xffffff);
  XStoreName(x, other, "Another program");
  XMapWindow(x, other);
  flush();
  XWindowAttributes attributes{};
  waitUntil([&] {
    return XGetWindowAttributes(x, other, &attributes) && attributes.map_state == IsViewable;
  });
  return other;
}

XWindow XSession::focusedWindow() const {
  XWindow focus = 0;
  int revert = 0;
  XGetInputFocus(x, &focus, &revert);
  return focus;
}

bool XSession::exists(XWindow window) const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(x, window, &attributes) != 0;
}

bool XSession::pingRoundTrip(XWindow window) {
  const long serial = ++pingSerial;
  const Atom protocols = atom(x, "WM_PROTOCOLS");
  const Atom ping = atom(x, "_NET_WM_PING");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = serial;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(x, window, False, NoEventMask, &event);
  flush();
  return awaitEvent(
      [&](const XEvent& reply) {
        return reply.type == ClientMessage && reply.xclient.window == root &&
               reply.xclient.message_type == protocols &&
               static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
               reply.xclient.data.l[1] == serial;
      },
      [&] { return !exists(window); });
}

void XSession::windowManagerRoundTrip() {
  // The window manager answers a frame-extents request by setting the property, and it handles
  // the requests in order.
  const Atom extents = atom(x, "_NET_FRAME_EXTENTS");
  sendToRoot(x, root, probe, atom(x, "_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0});
  flush();
  awaitEvent(
      [&](const XEvent& reply) {
        return reply.type == PropertyNotify && reply.xproperty.window == probe &&
               reply.xproperty.atom == extents;
      },
      [] { return false; });
}

bool XSession::awaitEvent(const std::function<bool(const XEvent&)>& isReply,
                          const std::function<bool()>& giveUp) {
  // Sleeps until the server sends something, and asks giveUp only every 50 ms: a round trip costs
  // the server too, and the reply wakes the wait at once.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (true) {
    while (XPending(x)) {
      XEvent event;
      XNextEvent(x, &event);
      if (isReply(event)) return true;
    }
    if (giveUp() || std::chrono::steady_clock::now() >= deadline) return false;
    // giveUp's own round trip may have queued events that the socket no longer shows.
    if (XEventsQueued(x, QueuedAlready) == 0) {
      pollfd connection{ConnectionNumber(x), POLLIN, 0};
      poll(&connection, 1, 50);
    }
  }
}

bool XSession::waitUntil(const std::function<bool()>& condition,
                         std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Events nobody waits for are dropped, so the queue stays short.
    if (XPending(x) && XEventsQueued(x, QueuedAlready) > 1000) {
      XEvent dropped;
      while (XPending(x)) XNextEvent(x, &dropped);
    }
    QThread::msleep(5);
  }
}

void XSession::flush() const {
  XSync(x, False);
}

}  // namespace desktop
