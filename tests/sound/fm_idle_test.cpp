// A stopped song's silence skips the emulator. The chip's own clocks must
// come out as if it had run, and the music when the song resumes the same
// but for the rounding residue the idle chip does not make: a silent chip
// still gives a step or two from its operators' sine (-1 on the lower half
// of a wave at full attenuation), about -68 dB of full scale, where the idle
// one gives 0; and the resampler and feedback start again from 0 instead of
// from that residue, a step or two in the first samples after.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio_probe.h"
#include "kits/sound/fm_card.h"
#include "support/built_game.h"

namespace {

std::vector<uint8_t> episodeSong(const std::string& episode, int number) {
  std::ifstream file(lqtest::builtData(episode) / (episode + "." + std::to_string(number)), std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

struct Played {
  std::vector<int16_t> heard;
  bool idled = false;
  sound::Opl2 beforeResume;
};

// A song played 3 s, stopped 5 s, resumed 5 s.
Played playStopResume(const std::vector<uint8_t>& song, bool idleAllowed) {
  sound::FmCard card;
  card.chip().allowIdle(idleAllowed);
  card.song().setRepeat(true);
  EXPECT_TRUE(card.song().start(song.data(), song.size()));
  Played run;
  run.heard = playTicks(card, 3 * 96);
  card.song().stop();
  for (int tick = 0; tick < 5 * 96; ++tick) {
    const std::vector<int16_t> part = playTicks(card, 1);
    run.heard.insert(run.heard.end(), part.begin(), part.end());
    run.idled = run.idled || card.chip().idle();
  }
  run.beforeResume = card.chip().opl();
  card.song().resume();
  const std::vector<int16_t> after = playTicks(card, 5 * 96);
  run.heard.insert(run.heard.end(), after.begin(), after.end());
  return run;
}

TEST(FmIdle, AResumedSongSoundsAsIfTheChipHadRunThroughItsSilence) {
  for (const char* episode : {"lq3", "lq2"})
    for (int number : {4, 5, 6}) {
      const std::vector<uint8_t> song = episodeSong(episode, number);
      ASSERT_FALSE(song.empty());
      const Played idle = playStopResume(song, true), running = playStopResume(song, false);
      ASSERT_EQ(idle.heard.size(), running.heard.size());
      EXPECT_TRUE(idle.idled) << episode << "." << number << ": the stopped chip never idled";
      const std::size_t stop = 3 * 96 * kSamplesPerTick, resume = 8 * 96 * kSamplesPerTick;
      int silenceResidue = 0, afterDifference = 0;
      double difference = 0, signal = 0;
      for (std::size_t i = stop; i < idle.heard.size(); ++i) {
        const int d = std::abs(idle.heard[i] - running.heard[i]);
        if (i < resume) {
          silenceResidue = std::max(silenceResidue, d);
        } else {
          afterDifference = std::max(afterDifference, d);
          difference += double(d) * d;
          signal += double(running.heard[i]) * running.heard[i];
        }
      }
      // The clocks, the noise and every operator's phase, as if it had run.
      const sound::Opl2::Clocks &a = idle.beforeResume.clocks(), &b = running.beforeResume.clocks();
      EXPECT_EQ(a.timer, b.timer);
      EXPECT_EQ(a.tremoloPosition, b.tremoloPosition);
      EXPECT_EQ(a.tremolo, b.tremolo);
      EXPECT_EQ(a.vibratoPosition, b.vibratoPosition);
      EXPECT_EQ(a.noise, b.noise);
      EXPECT_EQ(a.resample, b.resample);
      EXPECT_EQ(a.writeTime, b.writeTime);
      for (int op = 0; op < sound::Opl2::kOperators; ++op) {
        EXPECT_EQ(idle.beforeResume.op(op).phase, running.beforeResume.op(op).phase) << "operator " << op;
        EXPECT_EQ(idle.beforeResume.op(op).envelope, running.beforeResume.op(op).envelope) << "operator " << op;
      }
      EXPECT_TRUE(std::equal(idle.heard.begin(), idle.heard.begin() + stop, running.heard.begin()));
      std::printf("%s.%d: silence differs by at most %d, the resumed song by at most %d (%.1f dB below it)\n", episode,
                  number, silenceResidue, afterDifference,
                  difference > 0 ? 10 * std::log10(signal / difference) : 999.0);
      EXPECT_LE(silenceResidue, 16) << episode << "." << number;
      EXPECT_LE(afterDifference, 2) << episode << "." << number;
    }
}

}  // namespace
