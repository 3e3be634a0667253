#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>

namespace desktop {

using namespace std::chrono_literals;

// A control as the program reports it to assistive technology: the window it stands in, by its
// title, and its role and accessible name ("push button", "Char"; "text", "Gap 1"). Names are
// compared without the spaces at their ends.
struct Control {
  QString window;
  QString role;
  QString name;
};

// The program's report of its controls, read as a screen reader reads it: the AT-SPI tree, on the
// accessibility bus of a private session bus. A program started with programEnvironment() joins
// it; the places it reports are the controls' places on the screen.
class Accessibility {
 public:
  // Starts the private session bus; throws when it cannot start.
  Accessibility();
  ~Accessibility();
  Accessibility(const Accessibility&) = delete;
  Accessibility& operator=(const Accessibility&) = delete;

  // Empty when D-Bus and the AT-SPI bus launcher are installed, else what to do about it.
  static QString missingTools();

  // The environment given with this bus as the session bus, on which a screen reader runs.
  QProcessEnvironment programEnvironment(QProcessEnvironment environment) const;

  // Waits until the program of that process reports the control as showing; its place on the
  // screen, or nothing after the timeout.
  std::optional<QRect> place(long pid, const Control& control,
                             std::chrono::milliseconds timeout = 10s);

 private:
  struct Bus;
  QTemporaryDir folder;
  QProcess daemon;
  QString sessionAddress;
  std::unique_ptr<Bus> bus;
};

}  // namespace desktop
