// What the joystick costs in play, whole program: the built game, headless,
// a returning player walking to and fro on level 1, with the joystick off,
// on with no pad plugged in (every axis pulse never ends, so each poll
// would count to 65,535 four times), and on with a pad at rest. Each run
// is a process of its own; its CPU time is what counts, and the summary
// gives each state against the keyboard alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menus/player_record.h"
#include "process_cpu.h"
#include "run_times.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayBegun = 4800;  // the name typed at 3,400, the welcome and the closing picture over
constexpr int kWalkTicks = 480;   // five seconds each way
constexpr int kRunTicks = 20000;  // about 3.5 minutes of play

struct PadState {
  const char* name;
  int16_t joystickOn;
  const char* padLine;  // the script's first line
};

const PadState kStates[] = {
    {"keyboard", 0, ""},
    {"joystickNoPad", 1, ""},
    {"joystickPadAtRest", 1, "at 1 pad 0 0\n"},
};

fs::path workFolder(const PadState& pad) {
  const fs::path folder = fs::temp_directory_path() / ("lq_joystick_play_" + std::to_string(::getpid())) / pad.name;
  if (!fs::exists(folder)) {
    fs::create_directories(folder);
    PlayerRecord ann;
    ann.joystickOn = pad.joystickOn;
    uint8_t bytes[kPlayerRecordMax];
    const std::size_t size = writePlayerRecord(ann, bytes);
    std::ofstream(folder / "Ann.lq3", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    std::ofstream script(folder / "script.txt");
    script << pad.padLine << "at 3400 type ann\nat 3420 tap Return\n";
    for (int tick = kPlayBegun, leg = 0; tick + kWalkTicks < kRunTicks; tick += kWalkTicks, ++leg) {
      const char* key = leg % 2 ? "Left" : "Right";
      script << "at " << tick << " press " << key << "\nat " << tick + kWalkTicks - 4 << " release " << key << "\n";
    }
    script << "at " << kRunTicks - 1 << " dump " << (folder / "end.json").string() << "\n";
  }
  return folder;
}

std::vector<std::string> gameArguments(const fs::path& folder) {
  return {LQ_BUILD_DIR "/src/episodes/lq3",
          "--headless",
          "--data",
          LQ_BUILD_DIR "/data/lq3",
          "--script",
          (folder / "script.txt").string(),
          "--max-ticks",
          std::to_string(kRunTicks),
          "c:" + folder.string()};
}

// The run really played as the state says: Ann in play with her joystick setting.
bool playedAsPlanned(const fs::path& folder, const PadState& pad) {
  std::ifstream in(folder / "end.json");
  std::stringstream dump;
  dump << in.rdbuf();
  const std::string text = dump.str();
  return text.find("\"playerName\": \"Ann\"") != std::string::npos &&
         text.find("\"joystickOn\": " + std::to_string(pad.joystickOn) + ",") != std::string::npos &&
         text.find("\"loadedLevel\": 0,") != std::string::npos;
}

void joystickPlay(benchmark::State& state, const PadState* pad) {
  const fs::path folder = workFolder(*pad);
  for (auto _ : state) {
    fs::remove(folder / "end.json");
    const double seconds = runCpuSeconds(gameArguments(folder));
    if (seconds < 0 || !playedAsPlanned(folder, *pad)) {
      state.SkipWithError("the game did not play its script");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

std::string runName(const PadState& pad) { return std::string("joystickPlay/") + pad.name; }

}  // namespace

int main(int argc, char** argv) {
  for (const PadState& pad : kStates) {
    benchmark::RegisterBenchmark(runName(pad).c_str(), joystickPlay, &pad)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  RunTimes times;
  const int result = runBenchmarks(argc, argv, times, [&] {
    std::printf("\nCPU of a run in play against the keyboard alone, whole program, this run:\n");
    const std::string keyboard = runName(kStates[0]);
    for (const PadState& pad : kStates) {
      const std::string name = runName(pad);
      if (pad.joystickOn == 0 || !times.measured({keyboard, name}, "  " + name)) continue;
      std::printf("  %-32s %.2f times the keyboard's %.3f CPU s\n", name.c_str(),
                  times.secondsOf(name) / times.secondsOf(keyboard), times.secondsOf(keyboard));
    }
  });
  fs::remove_all(fs::temp_directory_path() / ("lq_joystick_play_" + std::to_string(::getpid())));
  return result;
}
