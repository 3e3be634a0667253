#pragma once

#include <QString>
#include <optional>

// What the chooser and the exercise windows share for the whole run.
namespace framework {

// Code of the exercise last chosen for d1 or d4; no value until the first navigation sets it.
extern std::optional<int> currentExercise;
// Title of the chooser and of every exercise window and message box.
extern QString appTitle;
// The wrong-answer message of the exercise windows.
extern QString wrongAnswerMessage;

// Sets wrongAnswerMessage and resets appTitle to its base.
void loadMessages();

}  // namespace framework
