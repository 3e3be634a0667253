#pragma once

namespace shell {

class Program;

// Sets the application-wide font and icon (the font has every Hungarian letter) and has the
// program's click guard watch the mouse presses, so that a double-click that opens a window ends
// with the opening.
void setUpApplication(Program& program);

}  // namespace shell
