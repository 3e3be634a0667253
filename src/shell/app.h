#pragma once

namespace shell {

// Defines every window of the program in the window registry.
void registerWindows();

// Sets the application-wide font and icon; the font has every Hungarian letter.
void setUpApplication();

}  // namespace shell
