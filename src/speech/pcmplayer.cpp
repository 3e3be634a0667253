#include "speech/pcmplayer.h"

#include <algorithm>
#include <cstddef>

#include "speech/libraryloader.h"

namespace speech {

namespace {

// The entry points of libasound that playback uses, as the ALSA interface declares them.
struct Pcm;
using ErrorHandler = void(const char* file, int line, const char* function, int error,
                          const char* format, ...);
using OpenFn = int(Pcm** pcm, const char* name, int stream, int mode);
using SetParamsFn = int(Pcm* pcm, int format, int access, unsigned channels, unsigned rate,
                        int softResample, unsigned latencyUs);
using NonblockFn = int(Pcm* pcm, int nonblock);
using WriteFn = long(Pcm* pcm, const void* buffer, unsigned long frames);
using DelayFn = int(Pcm* pcm, long* frames);
using RecoverFn = int(Pcm* pcm, int error, int silent);
using PcmFn = int(Pcm* pcm);
using SetErrorHandlerFn = int(ErrorHandler* handler);

constexpr int streamPlayback = 0;
constexpr int openNonblock = 1;
constexpr int formatS16Le = 2;
constexpr int accessRwInterleaved = 3;
// A short device buffer, so that a stop is heard at once.
constexpr unsigned latencyUs = 100000;
constexpr int chunkMs = 20;
// Below this rate a step of chunkMs holds no sample.
constexpr int lowestRate = 1000 / chunkMs;

struct Alsa {
  OpenFn* open = nullptr;
  SetParamsFn* setParams = nullptr;
  NonblockFn* nonblock = nullptr;
  WriteFn* write = nullptr;
  DelayFn* delay = nullptr;
  RecoverFn* recover = nullptr;
  PcmFn* drain = nullptr;
  PcmFn* drop = nullptr;
  PcmFn* close = nullptr;

  bool complete() const {
    return open && setParams && nonblock && write && delay && recover && drain && drop && close;
  }
};

// The library's own error messages go to the terminal; a missing device is no error here.
void quiet(const char*, int, const char*, int, const char*, ...) {}

const Alsa& alsa() {
  static const Alsa entries = [] {
    Alsa found;
    void* library = openLibrary("libasound.so.2");
    if (!library) return found;
    if (auto* setErrorHandler = entryPoint<SetErrorHandlerFn>(library, "snd_lib_error_set_handler"))
      setErrorHandler(&quiet);
    else
      return found;
    found.open = entryPoint<OpenFn>(library, "snd_pcm_open");
    found.setParams = entryPoint<SetParamsFn>(library, "snd_pcm_set_params");
    found.nonblock = entryPoint<NonblockFn>(library, "snd_pcm_nonblock");
    found.write = entryPoint<WriteFn>(library, "snd_pcm_writei");
    found.delay = entryPoint<DelayFn>(library, "snd_pcm_delay");
    found.recover = entryPoint<RecoverFn>(library, "snd_pcm_recover");
    found.drain = entryPoint<PcmFn>(library, "snd_pcm_drain");
    found.drop = entryPoint<PcmFn>(library, "snd_pcm_drop");
    found.close = entryPoint<PcmFn>(library, "snd_pcm_close");
    return found;
  }();
  return entries;
}

// Writes every sample unless stopped; false when stopped or the device failed.
bool writeAll(const Alsa& lib, Pcm* pcm, const std::vector<short>& samples, int sampleRate,
              const std::function<bool()>& stopRequested) {
  const std::size_t chunk = static_cast<std::size_t>(sampleRate * chunkMs / 1000);
  std::size_t written = 0;
  while (written < samples.size()) {
    if (stopRequested()) return false;
    const std::size_t frames = std::min(chunk, samples.size() - written);
    const long result = lib.write(pcm, samples.data() + written, frames);
    if (result < 0) {
      // An underrun is recovered from; anything else ends the utterance.
      if (lib.recover(pcm, static_cast<int>(result), 1) < 0) return false;
      continue;
    }
    written += static_cast<std::size_t>(result);
  }
  return true;
}

// Waits while the device still has sound to play, so that a stop can still cut it short.
void waitForEnd(const Alsa& lib, Pcm* pcm, int sampleRate, const PcmPlayer::Pause& pause) {
  const int bound = static_cast<int>(latencyUs / 1000) * 4;
  for (int waited = 0; waited < bound; waited += chunkMs) {
    long queued = 0;
    if (lib.delay(pcm, &queued) < 0 || queued <= 0) return;
    const int queuedMs = static_cast<int>(queued * 1000 / sampleRate);
    if (pause(std::min(queuedMs, chunkMs))) return;
  }
}

}  // namespace

bool PcmPlayer::play(const std::vector<short>& samples, int sampleRate,
                     const std::function<bool()>& stopRequested, const Pause& pause) const {
  const Alsa& lib = alsa();
  if (!lib.complete() || samples.empty() || sampleRate < lowestRate) return false;
  Pcm* pcm = nullptr;
  // Opened without blocking, so that a device held by another program does not hang us.
  if (lib.open(&pcm, device_.c_str(), streamPlayback, openNonblock) < 0 || !pcm) return false;
  const bool usable = lib.nonblock(pcm, 0) >= 0 &&
                      lib.setParams(pcm, formatS16Le, accessRwInterleaved, 1,
                                    static_cast<unsigned>(sampleRate), 1, latencyUs) >= 0;
  if (usable && writeAll(lib, pcm, samples, sampleRate, stopRequested))
    waitForEnd(lib, pcm, sampleRate, pause);
  // A stop drops what is left; an utterance that ran to its end has its last samples heard.
  if (usable && !stopRequested())
    lib.drain(pcm);
  else
    lib.drop(pcm);
  lib.close(pcm);
  return usable;
}

}  // namespace speech
