#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace speech {

// The learner's switch for hearing the Hungarian: one state for every window for the whole
// run, off when the program starts.
class SpeechSwitch : public QObject {
  Q_OBJECT

 public:
  static SpeechSwitch& instance();

  bool isOn() const { return on_; }
  // Turning it on loads the voice in the background; turning it off silences it at once.
  void setOn(bool on);

 signals:
  void switched(bool on);

 private:
  bool on_ = false;
};

// Speaks text (its runs of white space read as one space) with the Hungarian voice while the
// switch is on, and stops what was being spoken before. Returns at once.
void speak(const QString& text);

// Silences what is being spoken: a window closes, the program ends.
void stopSpeech();

// Replace the voice, so that tests can see what would be spoken; empty hooks restore it.
struct SpeechHooks {
  std::function<void(const QString& text)> say;
  std::function<void()> stop;
};
void setSpeechHooks(SpeechHooks hooks);

}  // namespace speech
