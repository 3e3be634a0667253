#pragma once

class QWidget;

namespace ui {

// Moves the window, frame included, to the centre of its screen; its size is unchanged.
void centerOnScreen(QWidget* window);

}  // namespace ui
