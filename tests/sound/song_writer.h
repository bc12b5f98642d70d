#pragma once
// Writes small Creative Music Files for the tests: one plain sine-like
// instrument and a list of notes.
#include <cstdint>
#include <vector>

struct TestNote {
  uint32_t start;   // song ticks
  uint32_t length;  // song ticks
  uint8_t key;      // MIDI key, 69 = 440 Hz
  uint8_t channel = 0;
};

struct TestSong {
  std::vector<TestNote> notes;
  uint16_t ticksPerSecond = 120;
  uint32_t end = 0;              // song ticks; 0: at the last note's end
  bool noteOffAsNoteOn = false;  // note-offs as note-ons of velocity 0
};

std::vector<uint8_t> writeSong(const TestSong& song);

// Header fields the tests spoil on purpose.
namespace songfield {
constexpr int kVersion = 4, kInstrumentOffset = 6, kMusicOffset = 8, kTicksPerSecond = 12, kTitle = 14,
              kInstrumentCount = 36;
}
void putWord(std::vector<uint8_t>& image, int at, uint16_t value);
