#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/machine_turns.h"

namespace {

namespace fs = std::filesystem;

// The threads SDL runs for playing sound: each wakes every period, paused
// or not.
int soundThreads() {
  int count = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with("SDLAudioP")) ++count;
  }
  return count;
}

// The device is opened and closed on its own thread: give it a moment.
bool soonThreads(int wanted) {
  for (int i = 0; i < 200 && soundThreads() != wanted; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return soundThreads() == wanted;
}

constexpr std::size_t kTick = 500;  // about what the game gives at each timer tick

void feed(pc::SdlAudio& audio, const std::vector<int16_t>& samples, std::size_t total, bool paced) {
  for (std::size_t given = 0; given < total; given += kTick) {
    audio.play(samples.data(), kTick);
    audio.flush();  // as the game does before it sleeps
    if (paced) std::this_thread::sleep_for(std::chrono::microseconds(kTick * 1000000 / 48000));
  }
}

// SDL's null device stands in for a sound card; a device that plays finds
// its queue short once the game stops giving.
TEST(SdlAudio, StartsOnSteadyFeedingLetsTheDeviceGoInSilenceAndBringsItBack) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  pc::SdlAudio audio;
  std::string error;
  ASSERT_TRUE(audio.open(error)) << error;
  ASSERT_TRUE(soonThreads(1));
  const std::vector<int16_t> silence(kTick, 0);
  std::vector<int16_t> tone(kTick);
  for (std::size_t i = 0; i < kTick; ++i) tone[i] = i / 50 % 2 ? 2000 : -2000;

  // Not started while the game's feeding stops and goes (its first
  // pictures, on a busy desktop), but at the latest after two seconds.
  feed(audio, tone, 3 * kTick, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  feed(audio, tone, 3 * kTick, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(audio.whole().underruns, 0u) << "started before the feeding was steady";
  std::this_thread::sleep_for(pc::kLatestStart);
  feed(audio, tone, 48000 / 10, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const uint64_t dry = audio.whole().underruns;
  EXPECT_GT(dry, 0u) << "the device never started";

  feed(audio, silence, pc::kQuietSpellSamples - kTick, false);  // not quite a second
  EXPECT_EQ(audio.whole().closings, 0u);
  EXPECT_EQ(soundThreads(), 1);
  feed(audio, silence, kTick, false);
  EXPECT_EQ(audio.whole().closings, 1u);
  EXPECT_TRUE(soonThreads(0)) << "the device's thread still runs in silence";
  feed(audio, silence, 3 * pc::kQuietSpellSamples, false);
  EXPECT_EQ(soundThreads(), 0);
  EXPECT_TRUE(audio.isOpen());  // the game still has sound to make

  // A sound brings it back, and it plays at once: once the game stops
  // giving, it finds its queue short.
  feed(audio, tone, 48000 / 5, true);
  EXPECT_TRUE(soonThreads(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_GT(audio.whole().underruns, dry) << "the device did not start again";
  EXPECT_EQ(audio.whole().closings, 1u);
  audio.close();
  EXPECT_TRUE(soonThreads(0));
}

// Once it plays, the device makes what is due at each pull, in the turns
// the game leaves it while it sleeps: the game then feeds nothing, and the
// device finds enough at every pull.
TEST(SdlAudio, OncePlayingMakesWhatIsDueAsItPullsWhileTheGameSleeps) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  using Clock = std::chrono::steady_clock;
  pc::SdlAudio audio;
  pc::MachineTurns turns;
  std::vector<int16_t> tone(48000);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = i / 50 % 2 ? 2000 : -2000;
  const Clock::time_point begun = Clock::now();
  std::size_t made = 0;  // the machine's: all it has made since it began, by the clock
  const auto makeDue = [&] {
    const auto due = static_cast<std::size_t>(std::chrono::duration<double>(Clock::now() - begun).count() * 48000);
    for (; made < due; made += std::min<std::size_t>(due - made, 500))
      audio.play(tone.data(), std::min<std::size_t>(due - made, 500));
  };
  std::atomic<int> madeByDevice{0};
  audio.whilePulling([&] {
    if (turns.whileAsleep([&] { audio.gather(makeDue); })) ++madeByDevice;
  });
  std::string error;
  turns.take();
  ASSERT_TRUE(audio.open(error)) << error;
  while (!audio.isPulling() && Clock::now() - begun < pc::kLatestStart + std::chrono::seconds(1)) {
    makeDue();
    audio.flush();
    turns.sleeping([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  }
  ASSERT_TRUE(audio.isPulling()) << "the device never started";
  turns.sleeping([] { std::this_thread::sleep_for(std::chrono::seconds(1)); });  // the game fed nothing meanwhile
  EXPECT_GT(madeByDevice.load(), 40) << "about 47 pulls a second";
  EXPECT_EQ(audio.whole().underruns, 0u);
  // A busy machine can hold the device's thread back a moment and cost a few
  // samples at the cap; a device that stopped making its own sound, or made it
  // twice, loses whole periods.
  EXPECT_LT(audio.whole().dropped, 256u);
  audio.close();
  turns.give();
}

// Before the device takes its first samples only the newest lead waits;
// the machine's pieces of 1,024 on top of it are not cut at the cap.
TEST(SdlAudio, KeepsTheNewestLeadUntilTheDevicePullsAndDropsNothingForIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  pc::SdlAudio audio;
  std::string error;
  ASSERT_TRUE(audio.open(error)) << error;
  audio.hold(true);  // it never starts pulling
  const std::vector<int16_t> tone(1024, 2000);
  for (int i = 0; i < 20; ++i) {
    audio.play(tone.data(), tone.size());
    audio.flush();
  }
  EXPECT_EQ(audio.whole().dropped, 0u);
  audio.close();
}

}  // namespace
