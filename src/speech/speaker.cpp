/*
 * Hands texts from the callers to one worker thread, which synthesizes and plays them one at a
 * time. A caller changes the single waiting slot and raises the generation under the mutex, then
 * wakes the worker. The worker keeps the generation it took a text with; once the two differ,
 * synthesis and playing are told to stop.
 */
#include "speech/speaker.h"

#include <chrono>

#include "speech/hungarianvoice.h"
#include "speech/pcmplayer.h"

namespace speech {

Speaker::Output Speaker::deviceOutput(std::string device) {
  return [player = PcmPlayer(std::move(device))](const std::vector<short>& sound, int sampleRate,
                                                 const std::function<bool()>& stopRequested,
                                                 const std::function<bool(int ms)>& pause) {
    player.play(sound, sampleRate, stopRequested, pause);
  };
}

Speaker::Speaker(Output output) : output_(std::move(output)) {
  worker_ = std::thread([this] { run(); });
}

Speaker::~Speaker() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
    ++generation_;
  }
  wake_.notify_all();
  // The thread uses the members, so it must end before they are destroyed.
  worker_.join();
}

void Speaker::say(const QString& text) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = text;
    ++generation_;
  }
  wake_.notify_all();
}

void Speaker::stop() {
  {
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    ++generation_;
  }
  wake_.notify_all();
}

// A text taken at generation 4 is out of date once say or stop makes it 5. Both fields are atomic,
// so the worker can ask without holding the mutex.
bool Speaker::superseded(std::uint64_t generation) const {
  return quitting_ || generation_ != generation;
}

bool Speaker::pause(std::uint64_t generation, int milliseconds) {
  std::unique_lock lock(mutex_);
  return wake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                        [&] { return superseded(generation); });
}

void Speaker::run() {
  HungarianVoice voice;
  for (;;) {
    QString text;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quitting_ || waiting_.has_value(); });
      if (quitting_) return;
      text = *waiting_;
      waiting_.reset();
      generation = generation_;
    }
    const auto stopRequested = [this, generation] { return superseded(generation); };
    const std::vector<short> sound = voice.synthesize(text, stopRequested);
    if (sound.empty()) continue;
    output_(sound, voice.sampleRate(), stopRequested,
            [this, generation](int milliseconds) { return pause(generation, milliseconds); });
  }
}

}  // namespace speech
