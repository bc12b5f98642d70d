/*
 * Checks which song images checkSong takes and which it refuses. A small valid song from writeSong
 * is the base: it must pass as it stands, and then each case damages a fresh copy in one place and
 * expects a refusal. A last test has a well-formed song whose events all fall at time zero.
 */
#include "kits/sound/song_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "song_writer.h"

namespace {

std::vector<uint8_t> twoNotes() {
  TestSong song;
  song.notes = {{0, 10, 60}, {12, 10, 64}};
  return writeSong(song);
}

constexpr int kMusic = 40 + 16;  // where writeSong puts the music block

bool check(const std::vector<uint8_t>& image) {
  sound::SongLayout layout;
  return sound::checkSong(image.data(), image.size(), layout);
}

TEST(SongCheck, AcceptsAWellFormedSong) {
  const auto image = twoNotes();
  sound::SongLayout layout;
  ASSERT_TRUE(sound::checkSong(image.data(), image.size(), layout));
  EXPECT_EQ(layout.ticksPerSecond, 120);
  EXPECT_EQ(layout.firstDelay, 0u);
}

TEST(SongCheck, RefusesImagesThePlayerCouldNotPlaySafely) {
  using Spoil = std::function<void(std::vector<uint8_t>&)>;
  struct Case {
    const char* what;
    Spoil spoil;
  };
  // The offsets follow from what writeSong makes of the two notes. At kMusic come a delay of 0,
  // the program change 0xC0 0, another delay of 0, then 0x90 60 100, which puts the first key at
  // kMusic + 5. The image ends with a delay of 0 and 0xFF 0x2F 0x00, so dropping 3 bytes leaves a
  // delay with no event, and dropping 5 also takes the last note-off's velocity.
  const Case cases[] = {
      {"empty", [](auto& s) { s.clear(); }},
      {"shorter than its header", [](auto& s) { s.resize(30); }},
      {"not CTMF", [](auto& s) { s[3] = 'X'; }},
      {"unknown version", [](auto& s) { putWord(s, songfield::kVersion, 0x0200); }},
      {"no ticks per second", [](auto& s) { putWord(s, songfield::kTicksPerSecond, 0); }},
      {"no instruments", [](auto& s) { putWord(s, songfield::kInstrumentCount, 0); }},
      {"instruments past the end", [](auto& s) { putWord(s, songfield::kInstrumentCount, 500); }},
      {"instrument block inside the header", [](auto& s) { putWord(s, songfield::kInstrumentOffset, 10); }},
      {"music past the end", [](auto& s) { putWord(s, songfield::kMusicOffset, 0xFFF0); }},
      {"music inside the header", [](auto& s) { putWord(s, songfield::kMusicOffset, 20); }},
      {"title past the end", [](auto& s) { putWord(s, songfield::kTitle, 0x7000); }},
      {"cut in the middle of a note", [](auto& s) { s.resize(s.size() - 5); }},
      {"cut after a delay", [](auto& s) { s.resize(s.size() - 3); }},
      {"end of track cut short", [](auto& s) { s.resize(s.size() - 1); }},
      {"data byte with its top bit set", [](auto& s) { s[kMusic + 5] = 0x80 | 60; }},
      {"data with no event before it", [](auto& s) { s[kMusic + 1] = 0x40; }},
      {"note before any instrument", [](auto& s) { s[kMusic + 1] = 0xD0; }},
      {"instrument the file does not have", [](auto& s) { s[kMusic + 2] = 3; }},
      {"system exclusive", [](auto& s) { s[kMusic + 1] = 0xF0; }},
      {"meta event other than the end", [](auto& s) { s[s.size() - 2] = 0x51; }},
      {"delay longer than four bytes",
       [](auto& s) {
         // Four bytes with the top bit set go before the song's own first delay byte, 0, making a
         // delay of five bytes.
         s.insert(s.begin() + kMusic, {0x81, 0x81, 0x81, 0x81});
       }},
  };
  // The undamaged song has to pass first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_TRUE(check(twoNotes()));
  for (const Case& c : cases) {
    auto image = twoNotes();
    c.spoil(image);
    EXPECT_FALSE(check(image)) << c.what;
  }
}

// A note of length 0 at tick 0 also puts the end of track at tick 0, so every delay in the song is
// 0.
TEST(SongCheck, RefusesASongThatTakesNoTime) {
  TestSong song;
  song.notes = {{0, 0, 60}};
  EXPECT_FALSE(check(writeSong(song)));
}

}  // namespace
