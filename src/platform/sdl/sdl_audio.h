#pragma once
// The sound card of the host: 48 kHz mono, kept at most 50 ms ahead so
// what is heard follows the game closely. The device starts once a lead of
// samples is waiting, and pulls them a period at a time; before each pull,
// while the game sleeps, its thread makes what has fallen due (the game
// feeds it every 20 ms itself only until the device first plays). What is
// fed is matched to the device's own rate so that the queue neither fills
// nor runs dry. After a second of silence the device is let go, and it
// comes back with the first sound, which waits for it in the queue.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "platform/sdl/rate_match.h"
#include "platform/sdl/sample_ring.h"
#include "platform/sdl/sdl_sound_device.h"

namespace pc {

// The device's period and the lead it starts with, in samples: two
// periods, enough should its second pull find the game busy starting up
// and make nothing. A power of two, which SDL's null device takes as it is
// (it rounds any other up, and SDL then cuts its periods to ours).
constexpr int kDeviceBufferSamples = 1024;  // 21.3 ms
constexpr std::size_t kLeadSamples = 2048;  // 42.7 ms
// What stands queued right after each feed, the one before a pull above
// all: the period the pull takes, and a period in hand should the next
// pull find the game running and make nothing; it may stray 2 ms above
// that before it is steered, which leaves 5 ms under the cap for a pull
// that comes late.
constexpr std::size_t kAheadSamples = 2048;     // 42.7 ms
constexpr std::size_t kAheadSlackSamples = 96;  // 2 ms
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
  // Called on the device's thread before each pull, to make what is due
  // (under the machine's own turns); set before open().
  void whilePulling(std::function<void()> makeDue) { makeDue_ = std::move(makeDue); }
  // Runs `make`, which plays what is due, and feeds it all as one: the
  // device's pull, from the function set by whilePulling().
  void gather(const std::function<void()>& make);
  // Started and not held: the device pulls, and makes what is due itself.
  bool isPulling() const { return started_ && !held_ && !letGo_; }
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
  // Room for all a pull makes, so that it is fed as one.
  static constexpr std::size_t kPendingSamples = 4 * kDeviceBufferSamples;
  void feed(const int16_t* samples, std::size_t count);
  void queue(const int16_t* samples, std::size_t count, std::chrono::steady_clock::time_point now);
  void letGoWhenQuiet(const int16_t* samples, std::size_t count);
  void startWhenLead();
  bool steadyEnough() const;

  bool present_ = false;
  std::function<void()> makeDue_;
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
  // The machine's own: the game's thread's, or the device's while it makes
  // what is due.
  std::array<int16_t, kPendingSamples> pending_{};
  std::size_t pendingCount_ = 0;
  std::chrono::steady_clock::time_point pullTime_;  // the device's thread's own: when its pull began
  bool started_ = false;
  bool held_ = false;
  bool gathering_ = false;
  bool letGo_ = false;  // closed for a quiet spell
  bool startedOnce_ = false;
  std::chrono::steady_clock::time_point firstFeed_, lastFeed_, steadySince_;
  uint64_t quietFor_ = 0;  // samples of silence fed since the last sound
};

}  // namespace pc
