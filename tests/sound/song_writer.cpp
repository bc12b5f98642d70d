#include "song_writer.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr uint16_t kHeaderSize = 40;
constexpr uint16_t kInstrumentSize = 16;

// A silent modulator under a carrier at full level: close to a pure sine.
constexpr uint8_t kSine[kInstrumentSize] = {
    0x21, 0x21,  // sustained, multiple 1
    0x3F, 0x00,  // modulator silent, carrier loudest
    0xF0, 0xF0,  // fastest attack, no decay
    0x0F, 0x0F,  // sustain at full level, fastest release
    0x00, 0x00,  // sine waves
    0x00,        // the silent modulator leaves the carrier's sine alone
};

void putDelay(std::vector<uint8_t>& out, uint32_t ticks) {
  uint8_t bytes[4];
  int n = 0;
  do {
    bytes[n++] = ticks & 0x7F;
    ticks >>= 7;
  } while (ticks && n < 4);
  while (n > 1) out.push_back(bytes[--n] | 0x80);
  out.push_back(bytes[0]);
}

}  // namespace

void putWord(std::vector<uint8_t>& image, int at, uint16_t value) {
  image[at] = value & 0xFF;
  image[at + 1] = value >> 8;
}

std::vector<uint8_t> writeSong(const TestSong& song) {
  std::vector<uint8_t> image(kHeaderSize, 0);
  std::copy_n("CTMF", 4, image.begin());
  putWord(image, songfield::kVersion, 0x0101);
  putWord(image, songfield::kInstrumentOffset, kHeaderSize);
  putWord(image, songfield::kMusicOffset, kHeaderSize + kInstrumentSize);
  putWord(image, 10, 48);  // ticks per quarter note
  putWord(image, songfield::kTicksPerSecond, song.ticksPerSecond);
  putWord(image, songfield::kInstrumentCount, 1);
  for (uint8_t byte : kSine) image.push_back(byte);

  // (time, order, bytes): program changes first, note-offs before note-ons.
  std::vector<std::tuple<uint32_t, int, std::vector<uint8_t>>> events;
  uint32_t end = song.end;
  for (const TestNote& note : song.notes) {
    events.push_back({0, 0, {uint8_t(0xC0 | note.channel), 0}});
    events.push_back({note.start, 2, {uint8_t(0x90 | note.channel), note.key, 100}});
    const uint8_t off = song.noteOffAsNoteOn ? 0x90 : 0x80;
    events.push_back({note.start + note.length, 1, {uint8_t(off | note.channel), note.key, 0}});
    end = std::max(end, note.start + note.length);
  }
  events.push_back({end, 3, {0xFF, 0x2F, 0x00}});
  std::sort(events.begin(), events.end());
  events.erase(std::unique(events.begin(), events.end()), events.end());

  uint32_t now = 0;
  for (const auto& [time, order, bytes] : events) {
    putDelay(image, time - now);
    now = time;
    image.insert(image.end(), bytes.begin(), bytes.end());
  }
  return image;
}
