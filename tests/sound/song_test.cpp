/*
 * Plays written songs on an FmCard tick by tick and judges them by the samples that come out:
 * where notes start, their pitch and how loud they are. Card writes the song and starts it,
 * playTicks moves the card on, and the probes measure the result. There are 96 timer ticks and
 * 48000 samples to a second, so times convert between song ticks, timer ticks and sample
 * positions.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_probe.h"
#include "kits/sound/fm_card.h"
#include "song_writer.h"

namespace {

// C5 E5 G5 C6, a quarter of a second apart, each sounding for a fifth.
TestSong melody() {
  TestSong song;
  song.ticksPerSecond = 120;  // 1.25 song ticks to a timer tick
  const uint8_t keys[] = {72, 76, 79, 84};
  for (uint32_t i = 0; i < 4; ++i) song.notes.push_back({i * 30, 24, keys[i]});
  // The last note ends at tick 114; the end at 120 makes the song exactly one second long, which
  // the repeat test counts on.
  song.end = 120;
  return song;
}

struct Card {
  sound::FmCard card;
  std::vector<uint8_t> image;
  // Repeat is set before the start. A failed start is reported with EXPECT because ASSERT returns
  // from the function, which a constructor doesn't allow.
  explicit Card(const TestSong& song, bool repeat = false) : image(writeSong(song)) {
    card.song().setRepeat(repeat);
    EXPECT_TRUE(card.song().start(image.data(), image.size()));
  }
};

std::size_t seconds(double s) { return static_cast<std::size_t>(s * 48000); }

TEST(SongPlayer, PlaysTheMelodyAtItsTimesAndPitches) {
  Card c(melody());
  const auto samples = playTicks(c.card, 96);
  const auto starts = onsets(samples);
  ASSERT_EQ(starts.size(), 4u);
  const uint8_t keys[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // An event is heard at the first tick at or after its time.
    EXPECT_NEAR(double(starts[i]), double(seconds(0.25 * i)), kSamplesPerTick) << "note " << i;
    // Measuring starts 480 samples (10 ms) after the onset to leave out the attack, and its 4800
    // samples end well within the note's 9600.
    EXPECT_NEAR(frequency(samples, starts[i] + 480, 4800), keyFrequency(keys[i]), keyFrequency(keys[i]) * 0.01)
        << "note " << i;
  }
  // The last note is released at 0.95 s, so by 0.97 s its release must have died away.
  EXPECT_LT(peak(samples, seconds(0.97), seconds(0.03)), 50) << "silent after the last note";
}

TEST(SongPlayer, StopIsSilentWithinATickAndResumeGoesOnFromThere) {
  TestSong song = melody();
  for (TestNote& note : song.notes) note.length = 30;  // legato: a stop cuts a sounding note
  Card c(song);
  auto before = playTicks(c.card, 34);  // into the second note (E5 from tick 24)
  ASSERT_GT(peak(before, before.size() - kSamplesPerTick, kSamplesPerTick), 1000);
  c.card.song().stop();
  // 200 ticks are longer than the whole song, so a player that only went quiet while its time ran
  // on would have nothing left to resume.
  const auto stopped = playTicks(c.card, 200);
  EXPECT_LT(peak(stopped, kSamplesPerTick, stopped.size() - kSamplesPerTick), 20) << "silent after one tick";
  EXPECT_FALSE(c.card.song().playing());

  // The stop came at tick 34, or 42.5 song ticks. The third note is due at song tick 60, timer
  // tick 48, hence 14 ticks later. The cut second note must not sound again, or it would be the
  // first onset.
  c.card.song().resume();
  const auto after = playTicks(c.card, 60);
  const auto starts = onsets(after);
  ASSERT_FALSE(starts.empty());
  // The third note (G5, due at tick 48) comes 14 ticks after resuming.
  EXPECT_NEAR(double(starts[0]), double(14 * kSamplesPerTick), kSamplesPerTick);
  EXPECT_NEAR(frequency(after, starts[0] + 480, 4800), keyFrequency(79), keyFrequency(79) * 0.01);
}

TEST(SongPlayer, RepeatPlaysTheSongAgainAfterItsEnd) {
  for (bool repeat : {true, false}) {
    Card c(melody(), repeat);
    const auto samples = playTicks(c.card, 96 * 3);
    const auto starts = onsets(samples);
    if (!repeat) {
      EXPECT_EQ(starts.size(), 4u);
      EXPECT_FALSE(c.card.song().playing());
      continue;
    }
    ASSERT_EQ(starts.size(), 12u);
    // Each onset is compared with the same note of the first pass, moved on by whole seconds:
    // onset 6 is note 2 one second later.
    for (std::size_t i = 4; i < 12; ++i)
      EXPECT_NEAR(double(starts[i]), double(starts[i % 4] + seconds(i / 4)), kSamplesPerTick) << "onset " << i;
    EXPECT_NEAR(frequency(samples, starts[4] + 480, 4800), keyFrequency(72), keyFrequency(72) * 0.01);
    EXPECT_TRUE(c.card.song().playing());
  }
}

// A player that dropped the fraction and moved 10 song ticks per timer tick would lose 40 ms every
// second, far beyond one tick by the end of the minute.
TEST(SongPlayer, AMinuteOfSongKeepsItsTimeWithinATick) {
  TestSong song;
  song.ticksPerSecond = 1000;  // 10.416... song ticks to a timer tick
  for (uint32_t s = 0; s < 60; ++s) song.notes.push_back({s * 1000 + 7, 200, 69});
  Card c(song);
  const auto samples = playTicks(c.card, 96 * 61);
  const auto starts = onsets(samples);
  ASSERT_EQ(starts.size(), 60u);
  double worst = 0;
  for (std::size_t s = 0; s < 60; ++s) {
    const double late = double(starts[s]) - (s + 0.007) * 48000;
    worst = std::max(worst, std::abs(late));
  }
  EXPECT_LT(worst, double(kSamplesPerTick));
}

TEST(FmCard, VolumeScalesTheChannelItNames) {
  struct Case {
    SoundChannel channel;
    int left, right;
    double share;  // of full volume
  };
  // For master and fm the share is the two sides' sum over 30: 7 and 8 give 15 / 30, half the full
  // peak.
  const Case cases[] = {
      {SoundChannel::master, 15, 15, 1.0}, {SoundChannel::master, 15, 0, 0.5},   {SoundChannel::fm, 7, 8, 0.5},
      {SoundChannel::fm, 0, 0, 0.0},       {SoundChannel::digitised, 0, 0, 1.0},  // no digitised sound: the music stays
  };
  for (const Case& k : cases) {
    Card c(melody());
    c.card.setVolume(k.channel, k.left, k.right);
    // Ten ticks are 12.5 song ticks, so only the first note, 24 long, is heard.
    const auto samples = playTicks(c.card, 10);
    EXPECT_NEAR(peak(samples, 0, samples.size()), 4088 * k.share, 30) << int(k.channel) << " " << k.left;
  }
}

TEST(SongPlayer, TicksWithoutASongDoNothing) {
  sound::FmCard card;
  const auto samples = playTicks(card, 10);
  EXPECT_EQ(peak(samples, 0, samples.size()), 0);
  EXPECT_FALSE(card.song().hasSong());
}

}  // namespace
