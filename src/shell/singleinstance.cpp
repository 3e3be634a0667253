#include "shell/singleinstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include "ui/guard.h"

namespace shell {

namespace {

using namespace std::chrono_literals;

// How long a later start waits for the running program to answer, and for its turn at the socket,
// before it starts as usual.
constexpr auto answerTimeout = 1s;
constexpr auto lockTimeout = 1s;
// What the running program answers once it has brought its window to the front.
constexpr char broughtForward = '!';
// How long the running program waits for the request of a start that has connected; the start
// sends it at once.
constexpr auto requestWait = 100ms;
// A request older than this is dropped: its start stops waiting at answerTimeout and opens its own
// window, which the running program must not cover. Half the time-out leaves room for the answer.
constexpr auto requestLifetime = std::chrono::milliseconds(answerTimeout) / 2;

// Now on the system's monotonic clock, which every process of the machine shares and which a
// stopped process does not stop, in nanoseconds. A request carries its time of sending.
std::int64_t monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The display this program shows on, as part of a file name: letters, digits and "-._~" stay and
// every other byte becomes %XX, so that no display name leads out of the folder. Empty on a
// platform that has no display shared with other programs (offscreen).
QByteArray displayKey(const QByteArray& xDisplayOption) {
  const QString platform = QGuiApplication::platformName();
  QByteArray display;
  if (platform == QLatin1String("xcb")) {
    display = canonicalDisplay(xDisplayOption.isEmpty() ? qgetenv("DISPLAY") : xDisplayOption);
  } else if (platform.startsWith(QLatin1String("wayland"))) {
    display = qgetenv("WAYLAND_DISPLAY");
    // The Wayland client library's own default.
    if (display.isEmpty()) display = QByteArrayLiteral("wayland-0");
  }
  return display.toPercentEncoding();
}

sockaddr_un addressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

int connectTo(int socket, const QByteArray& path) {
  const sockaddr_un address = addressOf(path);
  return ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

// An exclusive lock on a file while this object lives, so that two starts at the same moment take
// turns at the socket. The lock goes with its process, even one that is killed.
class FileLock {
 public:
  explicit FileLock(const QByteArray& path)
      : file(open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    const auto deadline = std::chrono::steady_clock::now() + lockTimeout;
    while (file >= 0 && !held) {
      held = flock(file, LOCK_EX | LOCK_NB) == 0;
      if (held || (errno != EWOULDBLOCK && errno != EINTR)) break;
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(10ms);
    }
    if (!held)
      qWarning("zumbo: %s: %s; going on unlocked", path.constData(),
               file < 0 ? std::strerror(errno) : "not locked within a second");
  }
  ~FileLock() {
    if (file >= 0) close(file);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int file;
  bool held = false;
};

// Whether the socket becomes readable within the timeout.
bool waitForAnswer(int socket) {
  const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
  pollfd entry{socket, POLLIN, 0};
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left < 0ms) return false;
    const int ready = poll(&entry, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

enum class Reply {
  tookOver,  // a program runs on this display and has brought its window to the front
  nobody,    // no program listens at the socket
  none,      // a program listens but did not answer in time, or the socket cannot be reached
};

Reply askRunningProgram(const QByteArray& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) {
    qWarning("zumbo: no socket to reach a running program: %s", std::strerror(errno));
    return Reply::none;
  }
  Reply reply = Reply::none;
  if (connectTo(socket, path) == 0) {
    const std::int64_t request = monotonicNow();
    char answer = 0;
    if (send(socket, &request, sizeof request, MSG_NOSIGNAL) == sizeof request &&
        waitForAnswer(socket) && recv(socket, &answer, 1, 0) == 1 && answer == broughtForward)
      reply = Reply::tookOver;
    else
      qWarning("zumbo: the program running on this display did not answer; starting another");
  } else if (errno == ENOENT || errno == ECONNREFUSED) {
    reply = Reply::nobody;
  } else {
    // EAGAIN: the running program has left a full queue of starts unanswered.
    qWarning("zumbo: %s: %s; starting another program", path.constData(), std::strerror(errno));
  }
  close(socket);
  return reply;
}

// Listens at the path for later starts; -1 when that fails.
int listenAt(const QByteArray& path) {
  // A socket that nobody listens at was left by a program that ended without removing it.
  struct stat status {};
  if (lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) unlink(path.constData());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  int error = errno;
  if (socket >= 0) {
    const sockaddr_un address = addressOf(path);
    const bool bound =
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (bound && listen(socket, 8) == 0) return socket;
    error = errno;
    if (bound) unlink(path.constData());
    close(socket);
  }
  qWarning("zumbo: %s: %s; later starts will open windows of their own", path.constData(),
           std::strerror(error));
  return -1;
}

// Whether the start on the connection still waits for its answer: it has sent its request, the
// request is recent, and the start has not hung up. A program that was stopped, or hung, finds the
// requests of the starts made meanwhile old; those starts have opened windows of their own.
bool startStillWaits(int connection) {
  pollfd entry{connection, POLLIN | POLLRDHUP, 0};
  int ready = 0;
  do {
    ready = poll(&entry, 1, static_cast<int>(requestWait.count()));
  } while (ready < 0 && errno == EINTR);
  std::int64_t request = 0;
  if (ready <= 0 || recv(connection, &request, sizeof request, 0) != sizeof request) return false;
  const auto age = std::chrono::nanoseconds(monotonicNow() - request);
  if (age < 0ns || age > requestLifetime) return false;
  entry.revents = 0;
  return poll(&entry, 1, 0) == 0 || !(entry.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

// Takes the waiting connections of later starts: for each start that still waits, the window
// comes to the front and the start is told so.
void answerLaterStarts(int listener, QSocketNotifier* notifier,
                       const std::function<void()>& bringToFront) {
  while (true) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        qWarning("zumbo: later starts are no longer answered: %s", std::strerror(errno));
        notifier->setEnabled(false);
      }
      return;
    }
    if (startStillWaits(connection)) {
      ui::guarded("SingleInstance bringToFront", bringToFront);
      // A start that gave up waiting just now has gone; the answer is then lost, without a signal.
      send(connection, &broughtForward, 1, MSG_NOSIGNAL);
    }
    close(connection);
  }
}

}  // namespace

QByteArray canonicalDisplay(const QByteArray& display) {
  QByteArray rest = display;
  bool local = false;
  // "protocol/host:number.screen"
  if (const qsizetype slash = rest.indexOf('/'); slash >= 0 && slash < rest.lastIndexOf(':')) {
    const QByteArray protocol = rest.first(slash).toLower();
    local = protocol == "unix" || protocol == "local";
    rest = rest.sliced(slash + 1);
  }
  const qsizetype colon = rest.lastIndexOf(':');
  if (colon < 0) return display;
  QByteArray number = rest.sliced(colon + 1);
  if (const qsizetype dot = number.indexOf('.'); dot >= 0) number.truncate(dot);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (number.isEmpty() || number.size() > 9 || !std::all_of(number.begin(), number.end(), isDigit))
    return display;
  QByteArray host = rest.first(colon).toLower();
  if (local || host == "unix") host.clear();
  return host + ':' + QByteArray::number(number.toInt());
}

SingleInstance::SingleInstance(int argc, char* argv[]) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
      xDisplayOption = argv[i + 1];
}

SingleInstance::~SingleInstance() {
  if (listener < 0) return;
  // Removed before it is closed: a start in between finds no socket, never a dead one that it
  // would replace while this program still removes the path.
  unlink(socketPath.constData());
  close(listener);
}

bool SingleInstance::handOver(std::function<void()> bringToFront) {
  const QByteArray display = displayKey(xDisplayOption);
  if (display.isEmpty()) return false;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QByteArray path =
      QFile::encodeName(folder) + "/zumbo-" + QByteArray::number(geteuid()) + '-' + display;
  if (folder.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
    qWarning("zumbo: no place for the socket %s; later starts will open windows of their own",
             path.constData());
    return false;
  }
  const FileLock lock(path + ".lock");
  switch (askRunningProgram(path)) {
    case Reply::tookOver:
      return true;
    case Reply::none:
      return false;
    case Reply::nobody:
      break;
  }
  listener = listenAt(path);
  if (listener < 0) return false;
  socketPath = path;
  auto* notifier =
      new QSocketNotifier(listener, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [fd = listener, notifier, bringToFront = std::move(bringToFront)] {
                     answerLaterStarts(fd, notifier, bringToFront);
                   });
  return false;
}

}  // namespace shell
