#pragma once

class QWidget;

namespace ui {

// Starts watching the program's mouse presses; called once at start-up.
void watchMousePresses();

// When a click opened the window (the last input before it was the mouse's), a mouse press in the
// window that comes within the double-click interval of that click does nothing from now on: the
// second click of a double-click on the button that opened the window must not land on one of
// its controls. A window that a key opened takes every click. The keyboard is not affected.
void ignoreSecondClickOfOpening(QWidget* window);

}  // namespace ui
