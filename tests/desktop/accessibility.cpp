#include "desktop/accessibility.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <stdexcept>
#include <vector>

namespace desktop {

namespace {

const QString launcherProgram = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// AT-SPI's state bit of an object that is on the screen now (ATSPI_STATE_SHOWING).
constexpr unsigned showingBit = 25;
// The tree of one window is far smaller; the bound keeps a broken report from running on.
constexpr int mostObjectsVisited = 4000;

// An object of the tree: the bus name of its program and its path there.
struct Node {
  QString service;
  QString path;
};

}  // namespace

// The connection to the accessibility bus, and the calls that read the tree on it.
struct Accessibility::Bus {
  QDBusConnection atspi{QString()};

  // One call; its reply's arguments, or none when it failed.
  QList<QVariant> call(const Node& node, const QString& interface, const QString& method,
                       const QList<QVariant>& arguments = {}) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = atspi.call(message, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return reply.arguments();
  }

  std::vector<Node> children(const Node& node) const {
    std::vector<Node> found;
    const QList<QVariant> reply = call(node, accessibleInterface, QStringLiteral("GetChildren"));
    if (reply.isEmpty()) return found;
    const auto list = reply.first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      Node child;
      QDBusObjectPath path;
      list.beginStructure();
      list >> child.service >> path;
      list.endStructure();
      child.path = path.path();
      found.push_back(child);
    }
    list.endArray();
    return found;
  }

  QString name(const Node& node) const {
    const QList<QVariant> reply =
        call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {accessibleInterface, QStringLiteral("Name")});
    return reply.isEmpty() ? QString() : reply.first().value<QDBusVariant>().variant().toString();
  }

  QString role(const Node& node) const {
    const QList<QVariant> reply = call(node, accessibleInterface, QStringLiteral("GetRoleName"));
    return reply.isEmpty() ? QString() : reply.first().toString();
  }

  bool showing(const Node& node) const {
    const QList<QVariant> reply = call(node, accessibleInterface, QStringLiteral("GetState"));
    if (reply.isEmpty()) return false;
    const auto states = reply.first().value<QDBusArgument>();
    QList<uint> words;
    states >> words;
    return !words.isEmpty() && (words.first() >> showingBit & 1u);
  }

  // The object's place in screen coordinates (AT-SPI's coordinate type 0).
  std::optional<QRect> extents(const Node& node) const {
    const QList<QVariant> reply = call(node, QStringLiteral("org.a11y.atspi.Component"),
                                       QStringLiteral("GetExtents"), {QVariant::fromValue(0u)});
    if (reply.isEmpty()) return std::nullopt;
    const auto box = reply.first().value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
  }

  // The root of the program of that process, once it has joined the bus.
  std::optional<Node> application(long pid) const {
    const Node registry{QStringLiteral("org.a11y.atspi.Registry"), rootPath};
    for (const Node& candidate : children(registry)) {
      const auto owner = atspi.interface()->servicePid(candidate.service);
      if (owner.isValid() && static_cast<long>(owner.value()) == pid) return candidate;
    }
    return std::nullopt;
  }

  // The showing object with that role and name below the node, depth first.
  std::optional<Node> find(const Node& top, const QString& wantedRole, const QString& wantedName,
                           int& budget) const {
    for (const Node& child : children(top)) {
      if (--budget < 0) return std::nullopt;
      if (!showing(child)) continue;
      if (role(child) == wantedRole && name(child).trimmed() == wantedName) return child;
      if (auto found = find(child, wantedRole, wantedName, budget)) return found;
    }
    return std::nullopt;
  }

  // The showing window whose title is the given one or, failing that, begins with it.
  std::optional<Node> window(const Node& application, const QString& title) const {
    std::optional<Node> beginning;
    for (const Node& candidate : children(application)) {
      if (!showing(candidate)) continue;
      const QString shown = name(candidate);
      if (shown == title) return candidate;
      if (!beginning && shown.startsWith(title)) beginning = candidate;
    }
    return beginning;
  }
};

QString Accessibility::missingTools() {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
      !QFileInfo::exists(launcherProgram))
    return QStringLiteral(
        "dbus-daemon and at-spi2-core are missing; ./zumbo.sh test installs them");
  return {};
}

Accessibility::Accessibility() : bus(std::make_unique<Bus>()) {
  // The bus and the accessibility bus launcher that it starts keep their sockets and settings in
  // a folder of their own, and touch no X display: nothing of them outlives the test.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
    environment.insert(QLatin1String(name), folder.path());
  environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  daemon.setProcessEnvironment(environment);
  // The daemon writes its address to the descriptor given (its stdout here).
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
  if (!daemon.waitForStarted(10000)) throw std::runtime_error("dbus-daemon did not start");
  while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) {
  }
  sessionAddress = QString::fromUtf8(daemon.readLine().trimmed());
  if (sessionAddress.isEmpty()) throw std::runtime_error("dbus-daemon gave no address");

  // The session bus names the accessibility bus, whose launcher it starts on the first request.
  const QString sessionName = QStringLiteral("session-") + QUuid::createUuid().toString();
  QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, sessionName);
  const QString launcher = QStringLiteral("org.a11y.Bus");
  const QString launcherObject = QStringLiteral("/org/a11y/bus");
  const QDBusMessage reply =
      session.call(QDBusMessage::createMethodCall(launcher, launcherObject, launcher,
                                                  QStringLiteral("GetAddress")),
                   QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    throw std::runtime_error("the accessibility bus did not come up");
  // A screen reader says that it runs; programs that start then report their controls.
  QDBusMessage screenReader = QDBusMessage::createMethodCall(
      launcher, launcherObject, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Set"));
  screenReader.setArguments({QStringLiteral("org.a11y.Status"),
                             QStringLiteral("ScreenReaderEnabled"),
                             QVariant::fromValue(QDBusVariant(true))});
  if (session.call(screenReader, QDBus::Block, 10000).type() != QDBusMessage::ReplyMessage)
    throw std::runtime_error("the accessibility bus refused a screen reader");
  QDBusConnection::disconnectFromBus(sessionName);
  bus->atspi =
      QDBusConnection::connectToBus(reply.arguments().first().toString(),
                                    QStringLiteral("atspi-") + QUuid::createUuid().toString());
  if (!bus->atspi.isConnected()) throw std::runtime_error("cannot join the accessibility bus");
}

Accessibility::~Accessibility() {
  QDBusConnection::disconnectFromBus(bus->atspi.name());
  // The launcher and its bus end with the session bus that started them.
  daemon.terminate();
  if (!daemon.waitForFinished(5000)) daemon.kill();
  daemon.waitForFinished(5000);
}

QProcessEnvironment Accessibility::programEnvironment(QProcessEnvironment environment) const {
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
  return environment;
}

std::optional<QRect> Accessibility::place(long pid, const Control& control,
                                          std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (const std::optional<Node> application = bus->application(pid)) {
      if (const std::optional<Node> window = bus->window(*application, control.window)) {
        int budget = mostObjectsVisited;
        if (const auto found = bus->find(*window, control.role, control.name, budget))
          if (const std::optional<QRect> extents = bus->extents(*found);
              extents && !extents->isEmpty())
            return extents;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    QThread::msleep(50);
  }
}

}  // namespace desktop
