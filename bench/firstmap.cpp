// firstmap: starts a program on the current X display and measures how long it takes until its
// first top-level window is mapped, then the program's peak resident memory a moment later.
//
//   firstmap [--hold MS] [--timeout MS] PROGRAM [ARGS...]
//
// Prints one line, "<wall ms from fork to the first map> <CPU ms of all its threads by then> <VmHWM
// in KiB>", and ends the program. The CPU time is the figure that other load on the machine
// disturbs least. Without a window manager every top-level window is a child of the root window, so
// selecting SubstructureNotify on the root shows its MapNotify as soon as the server has mapped it.

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int holdMs = 2000;      // time between the first map and the memory reading
  int timeoutMs = 20000;  // longest wait for the first map
  char** command = nullptr;
};

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "firstmap: %s\n", message);
  std::exit(2);
}

Options parseOptions(int argc, char** argv) {
  Options options;
  int index = 1;
  for (; index + 1 < argc && std::strncmp(argv[index], "--", 2) == 0; index += 2) {
    const int value = std::atoi(argv[index + 1]);
    if (std::strcmp(argv[index], "--hold") == 0 && value >= 0)
      options.holdMs = value;
    else if (std::strcmp(argv[index], "--timeout") == 0 && value > 0)
      options.timeoutMs = value;
    else
      fail("usage: firstmap [--hold MS] [--timeout MS] PROGRAM [ARGS...]");
  }
  if (index >= argc) fail("usage: firstmap [--hold MS] [--timeout MS] PROGRAM [ARGS...]");
  options.command = argv + index;
  return options;
}

// Peak resident set size of a running process, from /proc/<pid>/status.
std::optional<long> peakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return std::nullopt;
}

// Time that all threads of a running process have spent on a CPU, from
// /proc/<pid>/task/*/schedstat.
double cpuMilliseconds(pid_t pid) {
  std::error_code error;
  double nanoseconds = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu) nanoseconds += onCpu;
  }
  return nanoseconds / 1e6;
}

bool hasExited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

enum class Outcome { mapped, exited, timedOut };

// Waits for the first MapNotify on the root window, or for the child to end, or for the deadline.
Outcome waitForFirstMap(Display* display, pid_t child, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return Outcome::mapped;
    }
    if (hasExited(child)) return Outcome::exited;
    poll(&connection, 1, 20);
  }
  return Outcome::timedOut;
}

void endChild(pid_t child) {
  kill(child, SIGTERM);
  for (int tries = 0; tries < 100; ++tries) {
    if (hasExited(child)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the X display");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) fail("fork failed");
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(options.command[0], options.command);
    _exit(127);
  }

  const Outcome outcome =
      waitForFirstMap(display, child, start + std::chrono::milliseconds(options.timeoutMs));
  const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double cpu = outcome == Outcome::mapped ? cpuMilliseconds(child) : 0;
  if (outcome == Outcome::exited) fail("the program ended before it mapped a window");
  if (outcome == Outcome::timedOut) {
    endChild(child);
    fail("the program mapped no window in time");
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(options.holdMs));
  const std::optional<long> peak = peakResidentKiB(child);
  endChild(child);
  XCloseDisplay(display);
  if (!peak) fail("the program ended before its memory could be read");
  std::printf("%.1f %.1f %ld\n", elapsed, cpu, *peak);
  return 0;
}
