#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace speech {

// The Hungarian voice of the espeak-ng synthesizer, loaded when the first object is made.
// The synthesizer keeps one global state: use one object at a time, on one thread at a time.
class HungarianVoice {
 public:
  HungarianVoice();

  // Whether the library, its data and the Hungarian voice are there; without them the voice
  // stays silent (there is no fall-back to another language).
  bool ready() const { return sampleRate_ > 0; }
  // Samples per second of the sound that synthesize gives.
  int sampleRate() const { return sampleRate_; }

  // The sound of text as 16-bit mono samples; empty when not ready or when cancelled() turned
  // true on the way.
  std::vector<short> synthesize(const QString& text, const std::function<bool()>& cancelled);

  // The synthesizer's phonemes for text (its ASCII phoneme names), one clause after another.
  QString phonemes(const QString& text);

 private:
  int sampleRate_ = 0;
};

}  // namespace speech
