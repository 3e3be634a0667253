#pragma once

namespace shell {

// Gives the gap text and the phrases the namer of mistakes that knows the noun bank.
void installPhraseMistakeNamer();

// Sets the application-wide font and icon (the font has every Hungarian letter) and starts
// watching mouse presses, so that a double-click that opens a window ends with the opening.
void setUpApplication();

}  // namespace shell
