#pragma once

class QWidget;

namespace ui {

// Starts watching the program's mouse presses; called once at start-up.
void watchMousePresses();

// From now on, a mouse press in the window that comes within the double-click interval of the
// last press before the window opened does nothing: the second click of a double-click on the
// button that opened the window must not land on one of its controls. The keyboard is not
// affected.
void ignoreSecondClickOfOpening(QWidget* window);

}  // namespace ui
