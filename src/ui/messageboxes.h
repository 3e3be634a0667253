#pragma once

#include <QString>
#include <functional>

namespace ui {

// The icon of a message box.
enum class MessageIcon { critical, warning, information };

// The program's message boxes and its beep. The program owns them and lends them to its windows;
// tests put a recorder in their place, so that no box blocks.
class MessageBoxes {
 public:
  using Replacement =
      std::function<void(const QString& prompt, MessageIcon icon, const QString& title)>;

  // A modal message box with one OK button; returns when the learner has closed it.
  void show(const QString& prompt, MessageIcon icon, const QString& title) const;
  // The system beep.
  void beep() const;

  // Shows and beeps through the replacements from now on; empty functions restore the real box
  // and beep.
  void replace(Replacement box, std::function<void()> beepReplacement);

 private:
  Replacement boxReplacement;
  std::function<void()> beepReplaced;
};

}  // namespace ui
