#pragma once

#include <functional>
#include <string>
#include <vector>

namespace speech {

// Plays 16-bit mono sound through an ALSA device, loaded at run time. No device, or no ALSA,
// means silence: nothing is printed and play returns at once.
class PcmPlayer {
 public:
  // Waits up to the given milliseconds or until it is woken; gives whether to stop playing.
  using Pause = std::function<bool(int milliseconds)>;

  explicit PcmPlayer(std::string device) : device_(std::move(device)) {}

  // Plays samples to the end, or until stopRequested() turns true, which drops the rest at once.
  // Returns whether the device could be opened; a rate below 50 samples a second is refused.
  bool play(const std::vector<short>& samples, int sampleRate,
            const std::function<bool()>& stopRequested, const Pause& pause) const;

 private:
  std::string device_;
};

}  // namespace speech
