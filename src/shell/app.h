#pragma once

namespace shell {

// Defines every window of the program in the window registry, and gives the gap text and the
// phrases the namer of mistakes that knows the noun bank.
void registerWindows();

// Sets the application-wide font and icon (the font has every Hungarian letter) and starts
// watching mouse presses, so that a double-click that opens a window ends with the opening.
void setUpApplication();

// Brings the learner's window to the front and activates it: an open message box, else the window
// shown last (the chooser or an exercise), restored when it was minimised. When the program shows
// neither the chooser nor an exercise window, the chooser opens again first.
void bringCurrentWindowToFront();

}  // namespace shell
