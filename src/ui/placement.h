#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace ui {

// The margins of the frame that the window manager puts around the window. A window that has not
// been shown has no frame yet: it will get one like the other framed windows of the program on the
// screen, or, when there are none, a frame as big as window managers draw them (none on a platform
// without a window manager, such as offscreen).
QMargins frameMargins(const QWidget* window);

// The size that the window itself may take on its screen: the available area (without panels and
// docks) less its frame.
QSize roomOnScreen(const QWidget* window);

// Moves the window, frame included, to the centre of its screen, and then as far as needed to have
// it all inside the screen's available area, its top left corner (title bar and menu) first. Its
// size is unchanged.
void centerOnScreen(QWidget* window);

// Opens a window inside its screen: a window whose size, frame included, fits the available area
// keeps it; otherwise everything under its menu bar goes into a scroll area of the size that fits,
// so that the title bar and every control can be reached. Then the window is centred. For a window
// with a layout that has not been shown yet.
void fitOnScreen(QWidget* window);

// The same for a dialog whose size is already set (a message box as it shows): when it does not
// fit, its text goes into a scroll area and the dialog takes the room there is.
void fitTextOnScreen(QWidget* dialog, QWidget* text);

}  // namespace ui
