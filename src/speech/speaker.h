#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace speech {

// Speaks texts with the Hungarian voice on a thread of its own, so that the windows never wait.
// The synthesizer is loaded by that thread when it starts. A new text stops the one before;
// stop and the destructor silence it at once.
class Speaker {
 public:
  // Plays 16-bit mono sound until its end or until stopRequested() turns true; pause(ms) waits
  // that long, or less when woken, and gives whether to stop.
  using Output = std::function<void(const std::vector<short>& sound, int sampleRate,
                                    const std::function<bool()>& stopRequested,
                                    const std::function<bool(int ms)>& pause)>;

  // Plays through the named ALSA device.
  static Output deviceOutput(std::string device);

  explicit Speaker(Output output = deviceOutput("default"));
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void say(const QString& text);
  void stop();

 private:
  void run();
  bool superseded(std::uint64_t generation) const;
  bool pause(std::uint64_t generation, int milliseconds);

  Output output_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QString> waiting_;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<bool> quitting_{false};
  std::thread worker_;
};

}  // namespace speech
