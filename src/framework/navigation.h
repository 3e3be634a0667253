#pragma once

#include <QString>

class QWidget;

namespace framework {

// Connects every launch or go-to button of the window that leads to another window: its click
// performs the navigation step of its row (set the current exercise, show the target, disable the
// target's button of the chosen exercise, set the target's captions, unload this window). Buttons
// are found by object name. A row whose target window is not defined does nothing.
void connectNavigation(QWidget* window, const QString& windowName);

}  // namespace framework
