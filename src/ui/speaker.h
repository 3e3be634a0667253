#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ui {

// Speaks texts with the Hungarian voice on a thread of its own, so that the windows never wait.
// The synthesizer is loaded by that thread when it starts. A new text stops the one before;
// stop and the destructor silence it at once.
class Speaker {
 public:
  explicit Speaker(std::string device = "default");
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void say(const QString& text);
  void stop();

 private:
  void run();
  bool superseded(std::uint64_t generation) const;
  bool pause(std::uint64_t generation, int milliseconds);

  std::string device_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QString> waiting_;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<bool> quitting_{false};
  std::thread worker_;
};

}  // namespace ui
