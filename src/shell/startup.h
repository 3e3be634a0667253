#pragma once

#include <optional>

namespace shell {

// Answers --help and --version on standard output and gives the exit status; gives nothing when
// the program is to start. Every other argument is left to the toolkit.
std::optional<int> answerInfoOption(int argc, char* argv[], const char* version);

// Brackets the construction of the application object: a platform that cannot open a display
// ends the program with exit status 1 instead of the toolkit's abort, saying why on standard
// error: one line of advice when no X server can be reached, else the toolkit's own messages.
// Messages logged in between are held back and passed on once the display is open.
void watchDisplayOpening();
void displayOpened();

}  // namespace shell
