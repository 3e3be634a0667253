#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace speech {

class Speaker;

// The program's voice for the Hungarian: the learner's switch, one for every window for the whole
// run and off when the program starts, and the speaker behind it. A failure of speech never gets
// in the way of the exercise: the step that failed ends, the first failure is logged, and the
// program goes on.
class Speech : public QObject {
  Q_OBJECT

 public:
  // What speaks in place of the Hungarian voice, so that tests can see what would be spoken.
  struct Voice {
    std::function<void(const QString& text)> say;
    std::function<void()> stop;
  };

  Speech();
  ~Speech() override;
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  bool isOn() const { return on; }
  // Turning it on loads the voice in the background; turning it off silences it at once.
  void setOn(bool turnedOn);

  // Speaks text (its runs of white space read as one space) while the switch is on, and stops
  // what was being spoken before. Returns at once.
  void speak(const QString& text);
  // Silences what is being spoken: a window closes, the program ends.
  void stop();

  // Speaks through the replacement from now on; an empty one restores the Hungarian voice.
  void replaceVoice(Voice replacement);

 signals:
  void switched(bool on);

 private:
  // The speaker, made on first use.
  Speaker& speaker();
  // Runs a step of speech; a failure ends the step and is logged, the first time, with where.
  template <typename Step>
  void quietly(const char* where, Step&& step) noexcept;
  void failed(const char* where, const char* what) noexcept;

  bool on = false;
  bool failureLogged = false;
  Voice voice;
  std::unique_ptr<Speaker> hungarian;
};

}  // namespace speech
