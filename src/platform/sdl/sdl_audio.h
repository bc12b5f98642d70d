#pragma once
// The sound card of the host: 48 kHz mono, kept at most 50 ms ahead so
// what is heard follows the game closely. The device starts once a lead of
// samples is waiting, and pulls them in small periods, so the game's feeding
// every 20 ms keeps it supplied, matched to the device's own rate so that
// the queue neither fills nor runs dry. After a
// second of silence the device is let go, and it comes back with the first
// sound, which waits for it in the queue.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/sdl/rate_match.h"
#include "platform/sdl/sample_ring.h"
#include "platform/sdl/sdl_sound_device.h"

namespace pc {

// The device's period and the lead it starts with, in samples: three
// periods, enough until the game's next feed 20 ms on. The period is a
// whole number of milliseconds, which is how SDL's null device paces
// itself.
constexpr int kDeviceBufferSamples = 480;   // 10 ms
constexpr std::size_t kLeadSamples = 1440;  // 30 ms
// What stands queued right after each feed: 20 ms in hand, and the 20 ms
// until the game's next feed; it may stray 3 ms above that before it is
// steered, which leaves 7 ms under the cap.
constexpr std::size_t kAheadSamples = 1920;      // 40 ms
constexpr std::size_t kAheadSlackSamples = 144;  // 3 ms
// Silence for this long lets the device go.
constexpr uint64_t kQuietSpellSamples = 48000;  // 1 s
// The device first starts once the game has fed it steadily for a while
// (its first pictures can hold it up for longer than the queue lasts, when
// the desktop is busy), or at the latest this long after the first feed.
constexpr std::chrono::milliseconds kSteadyBeforeStart{250};
constexpr std::chrono::milliseconds kLongestSteadyGap{30};  // the game feeds every 20 ms
constexpr std::chrono::milliseconds kLatestStart{2000};

struct AudioCounts {
  uint64_t underruns = 0;  // periods the device found short
  uint64_t dropped = 0;    // samples that did not fit under the cap
  uint64_t matched = 0;    // samples left out or said twice to keep in step with the device
  uint64_t closings = 0;   // times the device was let go for a quiet spell
};

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { close(); }

  // False when no device opens. The sound library's own complaints on the
  // way are kept from the terminal: the caller says it once.
  bool open(std::string& error);
  // Whether there is a device to play on (open, or let go while quiet).
  bool isOpen() const { return present_; }
  // Let go for a quiet spell: what is played waits for no device.
  bool isLetGo() const { return letGo_; }
  void play(const int16_t* samples, std::size_t count);
  // What was played since the last flush goes to the device's queue: the
  // game is about to sleep.
  void flush();
  // On: the device stops pulling and plays silence, the queue kept as it
  // is for when it goes on (the game is paused, no sound is made).
  void hold(bool on);
  void close();

  // Over the first five seconds of the run's sound, and over the whole run.
  AudioCounts firstSeconds() const;
  AudioCounts whole() const;

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes);
  static constexpr std::size_t kMatchChunk = 1024;
  void feed(const int16_t* samples, std::size_t count);
  void queue(const int16_t* samples, std::size_t count);
  void letGoWhenQuiet(const int16_t* samples, std::size_t count);
  void startWhenLead();
  bool steadyEnough() const;

  bool present_ = false;
  SoundDevice device_;
  // The game's thread and the device's share what follows.
  mutable std::mutex mutex_;
  SampleRing ring_;
  bool counting_ = false;                           // the device is meant to be playing what is queued
  uint64_t fed_ = 0;                                // samples the game has given, all run long
  uint64_t pulled_ = 0;                             // samples the device has taken since it last started
  std::chrono::steady_clock::time_point lastPull_;  // when it took the last of them
  RateMatch match_{kAheadSamples, kAheadSlackSamples, kDeviceBufferSamples};
  AudioCounts first_, whole_;
  // The game's thread's own.
  std::array<int16_t, kMatchChunk> pending_{};
  std::size_t pendingCount_ = 0;
  bool started_ = false;
  bool held_ = false;
  bool letGo_ = false;  // closed for a quiet spell
  bool startedOnce_ = false;
  std::chrono::steady_clock::time_point firstFeed_, lastFeed_, steadySince_;
  uint64_t quietFor_ = 0;  // samples of silence fed since the last sound
};

}  // namespace pc
