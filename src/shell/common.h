#pragma once

#include <QChar>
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

// The key map of the answer boxes, shown by each exercise window's Char button.
extern const QString keyHint;

// Sets msgwrong and resets apptitle to its base.
void loadmessages();

// Replaces a typed character by its Hungarian accented letter when the key map has one.
void hunkey(QChar& key);

// The whole key map in two lines, small letters and then capitals, each letter followed by the
// key that gives it: the tooltip and accessible description of every answer box.
const QString& keyChart();

// Moves the window to the centre of its screen; its size is unchanged.
void centerform(QWidget* form);

}  // namespace common
