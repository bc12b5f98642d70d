// The balance a listener hears while Zibby walks on the first level: the
// built game played headless, its sound taken from --audio-out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "audio_probe.h"
#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRate = 48000;
constexpr double kWalkFrom = 3793.0 / 96, kWalkTo = 5993.0 / 96;  // seconds, after the name entry
constexpr std::size_t kWindow = kRate / 10;

std::vector<int16_t> play(const lqtest::TempFolder& folder, const std::string& name, bool walk, bool music) {
  std::string script = std::string(LQ_SOUND_SCRIPTS) + "/walk.txt";
  if (!walk) {
    script = folder / (name + ".txt");
    std::ofstream(script) << "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\n"
                             "at 3469 tap Return\nat 3478 release Escape\nat 6093 close\n";
  }
  lqtest::GameRun run;
  run.script = script;
  run.audio = folder / (name + ".wav");
  if (!music) run.words.push_back("--no-music");
  run.words.push_back("c:" + folder.path().string());  // the player's files, not into the built data
  const lqtest::GameResult result = lqtest::runGame(run);
  EXPECT_EQ(result.exitCode, 0) << result.both();
  const std::vector<int16_t> all = readWav(run.audio.string(), 1);
  const auto from = static_cast<std::size_t>(kWalkFrom * kRate), to = static_cast<std::size_t>(kWalkTo * kRate);
  EXPECT_GE(all.size(), to) << name;
  if (all.size() < to) return {};
  return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(to)};
}

double rms(const int16_t* samples, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(count));
}

double decibels(double value) { return 20 * std::log10(value / 32768); }

// The level of a sound while it sounds: over the tenths of a second in
// which it is heard at all.
double soundingLevel(const std::vector<int16_t>& samples) {
  double sum = 0;
  int heard = 0;
  for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
    const double level = rms(samples.data() + at, kWindow);
    if (decibels(level) < -50) continue;
    sum += level * level;
    ++heard;
  }
  return heard ? decibels(std::sqrt(sum / heard)) : -999;
}

// The footsteps and jumps neither drown the tune nor vanish under it (well
// within 3 dB of it while they sound), and together they never reach the
// ends of the range.
TEST(WalkingMix, EffectsStayLevelWithTheMusicAndNothingClips) {
  const lqtest::TempFolder folder("walking_mix");
  const std::vector<int16_t> effects = play(folder, "effects", true, false);
  const std::vector<int16_t> music = play(folder, "music", false, true);
  const std::vector<int16_t> both = play(folder, "both", true, true);
  ASSERT_FALSE(effects.empty() || music.empty() || both.empty());

  const double effectsLevel = soundingLevel(effects), musicLevel = soundingLevel(music);
  EXPECT_GT(musicLevel, -30) << "the music plays";
  EXPECT_NEAR(effectsLevel, musicLevel, 2.0) << "effects " << effectsLevel << " dB, music " << musicLevel << " dB";
  int ends = 0;
  for (int16_t sample : both) ends += sample == 32767 || sample == -32768;
  EXPECT_EQ(ends, 0);
}

}  // namespace
