#pragma once
// The current song: a Creative Music File played through the chip, one
// timer tick at a time. Song time is kept in whole song ticks against the
// 96 timer ticks of a second, so a song never drifts from its own tempo.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kits/sound/song_check.h"

class CPlayer;

namespace sound {

class FmChip;

constexpr int kTimerTicksPerSecond = 96;

class SongPlayer {
 public:
  explicit SongPlayer(FmChip& chip);
  ~SongPlayer();

  // Makes the image the current song and plays it from its beginning;
  // false (and no song) when it is not one the kit plays.
  bool start(const uint8_t* image, std::size_t length);
  void tick();  // one timer tick of song time, when playing
  void stop();  // silent at once; the position stays
  void resume();
  void setRepeat(bool on) { repeat_ = on; }

  bool hasSong() const { return player_ != nullptr; }
  bool playing() const { return playing_; }
  // Song ticks from the song's beginning to the next event (resets on repeat).
  uint64_t nextEventTime() const { return nextEvent_ / kTimerTicksPerSecond; }

 private:
  void restart();
  void catchUp();
  void atEnd();
  uint64_t ticksToNextEvent() const;

  FmChip& chip_;
  std::unique_ptr<CPlayer> player_;
  SongLayout layout_;
  bool playing_ = false;
  bool ended_ = false;
  bool repeat_ = false;
  // Both in song ticks times kTimerTicksPerSecond: every timer tick adds the
  // song's ticks per second to the clock.
  uint64_t clock_ = 0;
  uint64_t nextEvent_ = 0;
};

}  // namespace sound
