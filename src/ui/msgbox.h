#pragma once

#include <QString>
#include <functional>

namespace ui {

// The icon of a message box.
enum class MessageIcon { critical, warning, information };

// Modal message box with one OK button; returns when the learner has closed it.
void msgbox(const QString& prompt, MessageIcon icon, const QString& title);

// The system beep.
void beep();

// Replaces the modal box and the beep, so that tests can see them without blocking.
// An empty function restores the real ones.
using MessageHook =
    std::function<void(const QString& prompt, MessageIcon icon, const QString& title)>;
void setMessageHook(MessageHook hook);
void setBeepHook(std::function<void()> hook);

}  // namespace ui
