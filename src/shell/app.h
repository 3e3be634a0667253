#pragma once

namespace shell {

// Sets the application-wide font and icon (the font has every Hungarian letter) and starts
// watching mouse presses, so that a double-click that opens a window ends with the opening.
void setUpApplication();

}  // namespace shell
