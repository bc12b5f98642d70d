/*
 * Compiles songs from their text form into Creative Music Files and checks the result at three
 * levels: the exact bytes, playback in the game's own sound kit, and rendering by the outside
 * player adplay. compile() joins the parser and the writer for all of these, while the refusal
 * table calls the parser alone, since a bad source must fail before any bytes are written. kTune
 * is the small song whose bytes are worked out by hand; changing it means working out the expected
 * values again.
 */
#include "song.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kits/sound/fm_card.h"
#include "kits/sound/song_check.h"
#include "source_refusal.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

using tools_test::BadSource;
using tools_test::expectRefused;

const char* kTune =
    "tempo 120\n"
    "ticks 24\n"
    "instrument piano\n"
    "modulator multiple 1 level 20 attack 15 decay 4 sustain 6 release 6 sustained ksr\n"
    "carrier multiple 2 level 0 scaling 1 attack 13 decay 3 sustain 4 release 6 wave 1 tremolo vibrato\n"
    "feedback 6 fm\n"
    "track 3 piano volume 90\n"
    "c4/4 e4/8 g4/8. r/16 c4+e4+g4/2\n"
    "loop 6\n";

std::vector<std::uint8_t> compile(const std::string& text) {
  return tools::writeCreativeMusicFile(tools::parseSongSource("tune.song", text));
}

// The file stores its words low byte first. Nothing here checks the length, so the caller makes
// sure that both bytes exist.
int word(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

TEST(SongCompiler, WritesTheHeaderInstrumentsAndEvents) {
  std::vector<std::uint8_t> song = compile(kTune);
  ASSERT_GT(song.size(), 56u);
  EXPECT_EQ(std::string(song.begin(), song.begin() + 4), "CTMF");
  EXPECT_EQ(word(song, 4), 0x0101);
  EXPECT_EQ(word(song, 6), 40);   // instruments right after the header
  EXPECT_EQ(word(song, 8), 56);   // music after the one instrument
  EXPECT_EQ(word(song, 10), 24);  // ticks a quarter note
  EXPECT_EQ(word(song, 12), 48);  // 120 quarters a minute of 24 ticks
  EXPECT_EQ(song[20 + 3], 1);     // channel 3 in use
  EXPECT_EQ(song[20 + 0], 0);
  EXPECT_EQ(word(song, 36), 1);
  const std::vector<std::uint8_t> instrument(song.begin() + 40, song.begin() + 56);
  // The bytes come in pairs, modulator then carrier, and two settings can share a byte: attack 15
  // with decay 4 gives 0xF4, and attack 13 with decay 3 gives 0xD3. Feedback 6 sits one bit up, as
  // 12, because the lowest bit holds the connection, which is 0 for fm.
  const std::vector<std::uint8_t> expected = {0x31, 0xC2, 20, 0x40, 0xF4, 0xD3, 0x66, 0x46, 0, 1, 12, 0, 0, 0, 0, 0};
  EXPECT_EQ(instrument, expected);
  // Instrument, the first note on and off, then the dotted eighth starting at 36 ticks.
  const std::vector<std::uint8_t> start(song.begin() + 56, song.begin() + 56 + 15);
  // Each event starts with its delay in ticks. A note ends by a note-on of volume 0, so c4, key
  // 60, starts at volume 90 and stops 24 ticks later; e4, key 64, follows with no delay.
  const std::vector<std::uint8_t> events = {0, 0xC3, 0, 0, 0x93, 60, 90, 24, 0x93, 60, 0, 0, 0x93, 64, 90};
  EXPECT_EQ(start, events);
}

// At 24 ticks a quarter, the lengths in kTune are 24 + 12 + 18 + 6 + 48 = 108 ticks, and "loop 6"
// sets the end at 6 quarters, or 144.
TEST(SongCompiler, EndsTheTrackAtTheLoopPoint) {
  std::vector<std::uint8_t> song = compile(kTune);
  // Notes end at 108 ticks; the end of track follows 144 - 108 = 36 ticks later.
  ASSERT_GE(song.size(), 5u);
  const std::vector<std::uint8_t> tail(song.end() - 4, song.end());
  EXPECT_EQ(tail, (std::vector<std::uint8_t>{36, 0xFF, 0x2F, 0x00}));
}

TEST(SongCompiler, WritesLongDelaysInSevenBitGroups) {
  std::vector<std::uint8_t> song = compile(
      "ticks 120\ninstrument a\nmodulator level 0\ncarrier level 0\n"
      "track 0 a\nc4/1 c4/1 c4/1\n");
  // A whole note of 480 ticks is the delay 0x83 0x60 before its note-off.
  const std::vector<std::uint8_t> off = {0x83, 0x60, 0x90, 60, 0};
  EXPECT_NE(std::search(song.begin(), song.end(), off.begin(), off.end()), song.end());
}

std::string sampleSong() { return tools::readWholeFile(std::string(LQ_SOURCE_DIR) + "/content/lq3/songs/lq3.4.song"); }

TEST(SongCompiler, TheSoundKitPlaysWhatItWrites) {
  std::vector<std::uint8_t> song = compile(sampleSong());
  sound::SongLayout layout;
  ASSERT_TRUE(sound::checkSong(song.data(), song.size(), layout));
  // This is the speed of the shipped song itself, so a new tempo or tick count there has to be
  // followed here.
  EXPECT_EQ(layout.ticksPerSecond, 48);
  sound::FmCard card;
  ASSERT_TRUE(card.song().start(song.data(), song.size()));
  int loudest = 0;
  std::vector<std::int16_t> samples(500);
  // 192 ticks are four seconds at 48 ticks a second. The song moves on only when tick() is called,
  // so samples are rendered between the ticks.
  for (int tick = 0; tick < 96 * 2; ++tick) {
    card.render(samples.data(), samples.size());
    for (std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    card.song().tick();
  }
  EXPECT_GT(loudest, 1000);
}

// The loudest sample of a 16-bit PCM WAV file.
int loudestSample(const std::vector<std::uint8_t>& wav) {
  int loudest = 0;
  // The samples begin after a plain 44-byte header. The two bytes are joined low first and cast to
  // 16 bits to regain their sign: 0x00 0xFF becomes -256, not 65280. A file with no samples gives
  // 0.
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
    loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8))));
  return loudest;
}

TEST(SongCompiler, AdplayRendersEverySongWithSound) {
  tools_test::TempFolder folder;
  std::vector<std::pair<std::string, std::string>> songs = {{"the test tune", kTune}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(LQ_SOURCE_DIR) + "/content"))
    if (entry.path().extension() == ".song")
      songs.push_back({entry.path().string(), tools::readWholeFile(entry.path().string())});
  // The tune above is always in the list, so a second entry proves that the search found shipped
  // songs.
  ASSERT_GT(songs.size(), 1u);
  for (const auto& [name, text] : songs) {
    SCOPED_TRACE(name);
    const std::string song = folder / "song.cmf", wav = folder / "song.wav";
    tools::writeBinaryFile(song, compile(text));
    // All songs share one output name. Removing the last rendering keeps a run that writes nothing
    // from being judged by the previous song's sound.
    std::filesystem::remove(wav);
    const std::string command = "adplay -O disk -d '" + wav + "' -o '" + song + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::uint8_t> rendered = tools::readBinaryFile(wav);
    ASSERT_GT(rendered.size(), 44u + 44100u);  // a header and over a quarter second of stereo
    EXPECT_EQ(std::string(rendered.begin(), rendered.begin() + 4), "RIFF");
    EXPECT_GT(loudestSample(rendered), 1000);
  }
}

class SongCompilerRefuses : public testing::TestWithParam<BadSource> {};

TEST_P(SongCompilerRefuses, WithItsPlace) {
  const BadSource& bad = GetParam();
  expectRefused(bad, [&] { tools::parseSongSource("tune.song", bad.text); });
}

// A macro, not a constant, so that it joins the string literals beside it. It is three lines long,
// and the line numbers in the table count on that.
#define SONG_HEAD "instrument a\nmodulator level 0\ncarrier level 0\n"

// Some cases sit right at a limit. With c4 as key 60, g#9 is 128, one past the highest key; 100
// quarters of 7 ticks make 700 a minute, no multiple of 60; and at 6 ticks a quarter a 32nd note
// would last 0.75 ticks. A song that is too long is reported at the loop's number, not at the note
// that crosses it.
INSTANTIATE_TEST_SUITE_P(
    Table, SongCompilerRefuses,
    testing::Values(
        BadSource{"no notes", SONG_HEAD "track 0 a\n", 0, 0, "the song has no notes"},
        BadSource{"unknown instrument", SONG_HEAD "track 0 b\nc4/4\n", 4, 9, "no instrument \"b\""},
        BadSource{"rhythm channel", SONG_HEAD "track 11 a\nc4/4\n", 4, 7, "a channel 11 is outside 0 to 10"},
        BadSource{"channel twice", SONG_HEAD "track 0 a\nc4/4\ntrack 0 a\n", 6, 7, "already has a track"},
        BadSource{"bad length", SONG_HEAD "track 0 a\nc4/4 d4/3\n", 5, 9, "a length is 1, 2, 4"},
        BadSource{"bad note", SONG_HEAD "track 0 a\nc4/4 c4+h4/4\n", 5, 9, "a note is c to b"},
        BadSource{"no octave", SONG_HEAD "track 0 a\nf#/4\n", 5, 1, "needs one octave digit"},
        BadSource{"key too high", SONG_HEAD "track 0 a\ng#9/4\n", 5, 1, "outside the keys 0 to 127"},
        BadSource{"level too high", "instrument a\nmodulator level 64\n", 2, 17, "level 64 is outside 0 to 63"},
        BadSource{"unknown operator word", "instrument a\ncarrier loud 3\n", 2, 9, "unknown operator setting"},
        BadSource{"operator outside an instrument", "carrier level 3\n", 1, 1, "belongs to an instrument"},
        BadSource{"notes before a track", SONG_HEAD "c4/4\n", 4, 1, "unknown setting \"c4/4\""},
        BadSource{"past the loop", SONG_HEAD "track 0 a\nc4/1 c4/1\nloop 4\n", 6, 6, "runs past the loop point"},
        BadSource{"uneven ticks", "tempo 100\nticks 7\n" SONG_HEAD "track 0 a\nc4/4\n", 0, 0, "multiple of 60"},
        BadSource{"length not in ticks", "ticks 6\n" SONG_HEAD "track 0 a\nc4/32\n", 6, 4,
                  "not a whole number of ticks"}));

}  // namespace
