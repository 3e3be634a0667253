#pragma once

#include <QByteArray>
#include <functional>

namespace shell {

// One program per user and display. A later start on the same display hands over to the program
// running there, which brings its window to the front, and ends without a window of its own. The
// programs meet at a local socket in the user's runtime folder, named after the user and the
// display.
// The canonical name of an X display, "host:number": the same server has one name however DISPLAY
// spells it. A local display (no host, "unix", or the protocol "unix/" or "local/") has no host,
// the screen number goes, and host names are lower case: ":81", ":81.0" and "unix:81" are all
// ":81". A name that is not of that form is given back as it is.
QByteArray canonicalDisplay(const QByteArray& display);

class SingleInstance {
 public:
  // Notes the X display named by a "-display" option: the application object takes the toolkit's
  // options out of the arguments.
  SingleInstance(int argc, char* argv[]);
  // Removes the socket this program listens at.
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Needs the application object. True when the program already running on this display has taken
  // over this start: this one ends then. Otherwise false, and once the event loop runs, every later
  // start runs bringToFront here, unless that start has stopped waiting meanwhile (this program
  // was stopped, say): its request is dropped then. A platform with no display of its own
  // (offscreen) hands nothing over; any failure is logged and the program starts as usual.
  bool handOver(std::function<void()> bringToFront);

 private:
  QByteArray xDisplayOption;
  QByteArray socketPath;
  int listener = -1;
};

}  // namespace shell
