#pragma once

#include <QString>
#include <functional>

namespace ui {

// Icon styles of a message box.
enum MsgStyle : int { Critical = 16, Exclamation = 48, Information = 64 };

// Modal message box with one OK button; returns when the learner has closed it.
void msgbox(const QString& prompt, int style, const QString& title);

// The system beep.
void beep();

// Replaces the modal box and the beep, so that tests can see them without blocking.
// An empty function restores the real ones.
using MessageHook = std::function<void(const QString& prompt, int style, const QString& title)>;
void setMessageHook(MessageHook hook);
void setBeepHook(std::function<void()> hook);

}  // namespace ui
