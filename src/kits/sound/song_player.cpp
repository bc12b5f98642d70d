#include "kits/sound/song_player.h"

#include <adplug/cmf.h>

#include <cmath>

#include "kits/sound/fm_chip.h"
#include "kits/sound/song_image.h"

namespace sound {

SongPlayer::SongPlayer(FmChip& chip) : chip_(chip) {}
SongPlayer::~SongPlayer() = default;

bool SongPlayer::start(const uint8_t* image, std::size_t length) {
  player_.reset();
  playing_ = false;
  SongLayout layout;
  std::vector<uint8_t> playable;
  if (!checkSong(image, length, layout, &playable)) return false;
  auto player = std::make_unique<CcmfPlayer>(&chip_);
  if (!player->load("song.cmf", SongImageProvider(playable.data(), playable.size()))) return false;
  player_ = std::move(player);
  layout_ = layout;
  restart();
  catchUp();  // what is due at its beginning sounds at once
  return true;
}

void SongPlayer::restart() {
  player_->rewind(0);
  clock_ = 0;
  nextEvent_ = uint64_t{layout_.firstDelay} * kTimerTicksPerSecond;
  ended_ = false;
  playing_ = true;
}

// The player asks to be called again after a delay; it states it as a rate.
uint64_t SongPlayer::ticksToNextEvent() const {
  const double rate = player_->getrefresh();
  const auto ticks = static_cast<uint64_t>(std::llround(layout_.ticksPerSecond / rate));
  return ticks > 0 ? ticks : 1;
}

void SongPlayer::tick() {
  if (!playing_) return;
  clock_ += layout_.ticksPerSecond;
  catchUp();
}

// Plays every event that is due by the song's clock.
void SongPlayer::catchUp() {
  while (playing_ && clock_ >= nextEvent_) {
    if (player_->update()) {
      nextEvent_ += ticksToNextEvent() * kTimerTicksPerSecond;
    } else {
      atEnd();
    }
  }
}

// The song begins again exactly when its end was due, or stops there.
void SongPlayer::atEnd() {
  if (repeat_) {
    const uint64_t late = clock_ - nextEvent_;
    restart();
    clock_ = late;
    return;
  }
  player_->rewind(0);  // it has run on past its end: back to the start, the chip reset and silent
  playing_ = false;
  ended_ = true;
}

void SongPlayer::stop() {
  if (!playing_) return;
  playing_ = false;
  chip_.silence();
}

void SongPlayer::resume() {
  if (!player_ || playing_) return;
  if (ended_) {
    restart();
    catchUp();
    return;
  }
  chip_.restore();
  playing_ = true;
}

}  // namespace sound
