#pragma once
// A song as its source describes it: OPL2 instruments and tracks of notes in
// ticks, and the Creative Music File written from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct FmOperator {
  int multiple = 1, level = 0, scaling = 0;
  int attack = 15, decay = 0, sustain = 0, release = 15;
  int wave = 0;
  bool tremolo = false, vibrato = false, sustained = false, ksr = false;
};

struct FmInstrument {
  std::string name;
  FmOperator modulator, carrier;
  int feedback = 0;
  bool additive = false;
};

struct SongNote {
  std::uint32_t start = 0, length = 0;  // ticks
  std::vector<int> keys;                // MIDI keys, 60 = middle C; several for a chord
};

struct SongTrack {
  int channel = 0;
  int instrument = 0;  // index into Song::instruments
  int volume = 100;
  std::vector<SongNote> notes;
  std::uint32_t end = 0;  // ticks, after its last note or rest
};

struct Song {
  int tempo = 120;  // quarter notes a minute
  int ticksPerQuarter = 24;
  std::vector<FmInstrument> instruments;
  std::vector<SongTrack> tracks;
  std::optional<std::uint32_t> loop;  // ticks; none: at the end of the longest track

  int ticksPerSecond() const { return tempo * ticksPerQuarter / 60; }
  std::uint32_t length() const;
};

// Every fault is a SourceError at its place.
Song parseSongSource(const std::string& file, std::string_view text);

// The whole Creative Music File: header, instrument block, music block.
std::vector<std::uint8_t> writeCreativeMusicFile(const Song& song);

}  // namespace tools
