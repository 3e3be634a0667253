#pragma once

#include <optional>

namespace shell {

// Answers --help and --version on standard output and gives the exit status; gives nothing when
// the program is to start. Every other argument is left to the toolkit.
std::optional<int> answerInfoOption(int argc, char* argv[], const char* version);

// On a desktop that offers X11 (DISPLAY is set, as under XWayland) the program runs on X11, where
// it can centre its windows and keep them above others, unless the user chose a platform
// (QT_QPA_PLATFORM or -platform). Wayland stays as the fallback when X11 cannot be reached. Must
// run before the application object is made.
void preferX11(int argc, char* argv[]);

// Brackets the construction of the application object: a platform that cannot open a display
// ends the program with exit status 1 instead of the toolkit's abort, saying why on standard
// error: one line of advice when no X server can be reached, else the toolkit's own messages.
// Messages logged in between are held back and passed on once the display is open.
void watchDisplayOpening();
void displayOpened();

}  // namespace shell
