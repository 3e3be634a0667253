#pragma once

#include <QString>
#include <optional>

class QWidget;

// State and procedures shared by every window of the program.
namespace common {

// Code of the exercise last chosen for d1 or d4; no value until the first navigation sets it.
extern std::optional<int> excode;
// Title of the chooser and of every exercise window and message box.
extern QString apptitle;
// The wrong-answer message of the exercise windows.
extern QString msgwrong;
// Mode of the About window: 0 start-up mode, anything else information mode.
extern int aboutflag;

// Sets msgwrong and resets apptitle to its base.
void loadmessages();

// Moves the window to the centre of its screen; its size is unchanged.
void centerform(QWidget* form);

}  // namespace common
