#include "kits/sound/song_check.h"

#include <array>

namespace sound {
namespace {

uint16_t word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

constexpr std::size_t kInstrumentSize = 16;
constexpr uint8_t kEndOfTrack = 0x2F;

// Walks the music block event by event, as the player will.
class EventWalk {
 public:
  // `rewrite`, when given, is a copy of the block to write note-offs into.
  EventWalk(const uint8_t* begin, const uint8_t* end, uint16_t instruments, uint8_t* rewrite)
      : begin_(begin), at_(begin), end_(end), instruments_(instruments), rewrite_(rewrite) {}

  bool delay(uint32_t& ticks) {
    ticks = 0;
    for (int i = 0; i < 4; ++i) {  // the player reads at most four bytes
      if (at_ == end_) return false;
      const uint8_t byte = *at_++;
      ticks = ticks << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    return false;
  }

  // One event; `last` is set when it ends the song.
  bool event(bool& last) {
    if (at_ == end_) return false;
    uint8_t status = *at_;
    const bool hasStatus = status & 0x80;
    if (hasStatus) {
      ++at_;
    } else if (runningStatus_ == 0) {
      return false;  // data with no event before it
    } else {
      status = runningStatus_;
    }
    if (status == 0xFF) return endOfTrack(last);
    if (status >= 0xF0) return false;  // sysex and system messages: not in our songs
    runningStatus_ = status;
    const int kind = status >> 4, channel = status & 0x0F;
    const int size = (kind == 0xC || kind == 0xD) ? 1 : 2;
    if (end_ - at_ < size) return false;
    for (int i = 0; i < size; ++i)
      if (at_[i] & 0x80) return false;
    if (kind == 0xC) {
      if (at_[0] >= instruments_) return false;
      hasInstrument_[channel] = true;
    }
    // A note sounded before its channel has an instrument has nothing to play.
    if (kind == 0x9 && at_[1] != 0 && !hasInstrument_[channel]) return false;
    if (kind == 0x8 && rewrite_) {
      uint8_t* event = rewrite_ + (at_ - begin_);
      if (hasStatus) event[-1] = 0x90 | channel;
      event[1] = 0;
    }
    at_ += size;
    last = at_ == end_;
    return true;
  }

 private:
  bool endOfTrack(bool& last) {
    if (end_ - at_ < 2 || at_[0] != kEndOfTrack || at_[1] != 0) return false;
    last = true;
    return true;
  }

  const uint8_t* begin_;
  const uint8_t* at_;
  const uint8_t* end_;
  uint16_t instruments_;
  uint8_t* rewrite_;
  uint8_t runningStatus_ = 0;
  std::array<bool, 16> hasInstrument_{};
};

}  // namespace

bool checkSong(const uint8_t* image, std::size_t length, SongLayout& layout, std::vector<uint8_t>* playable) {
  constexpr std::size_t kHeader10 = 37, kHeader11 = 40;
  if (image == nullptr || length < kHeader10) return false;
  if (image[0] != 'C' || image[1] != 'T' || image[2] != 'M' || image[3] != 'F') return false;
  const uint16_t version = word(image + 4);
  if (version != 0x0100 && version != 0x0101) return false;
  const std::size_t header = version == 0x0101 ? kHeader11 : kHeader10;
  if (length < header) return false;

  const std::size_t instrumentOffset = word(image + 6), musicOffset = word(image + 8);
  const uint16_t ticksPerSecond = word(image + 12);
  const uint16_t instruments = version == 0x0101 ? word(image + 36) : image[36];
  if (ticksPerSecond == 0 || instruments == 0) return false;
  if (instrumentOffset < header || instrumentOffset + instruments * kInstrumentSize > length) return false;
  if (musicOffset < header || musicOffset >= length) return false;
  for (std::size_t tag = 14; tag <= 18; tag += 2)
    if (word(image + tag) >= length) return false;

  if (playable) playable->assign(image, image + length);
  EventWalk walk(image + musicOffset, image + length, instruments, playable ? playable->data() + musicOffset : nullptr);
  uint32_t firstDelay = 0;
  if (!walk.delay(firstDelay)) return false;
  // The player runs through events until some time passes, across the end
  // and round again: a song that takes no time at all would never let go.
  bool takesTime = firstDelay > 0;
  for (bool last = false;;) {
    if (!walk.event(last)) return false;
    if (last) break;
    uint32_t ticks = 0;
    if (!walk.delay(ticks)) return false;
    takesTime = takesTime || ticks > 0;
  }
  if (!takesTime) return false;
  layout.ticksPerSecond = ticksPerSecond;
  layout.firstDelay = firstDelay;
  return true;
}

}  // namespace sound
