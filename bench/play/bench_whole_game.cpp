// The whole program as a test or a user runs it: the built game, headless,
// playing a script of real play (a new player named, then Zibby walking to
// and fro on level 1 after the title card) through its own loop, with its
// timer ticks, waits and sound. Each run is a process of its own; its CPU
// time (user and system) is what counts. The counter framesPerCpuSecond is
// how many game frames the program runs for each second of CPU; "heard"
// runs write their sound to a file, "unheard" ones only let its time pass.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "process_cpu.h"
#include "run_times.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayStarts = 3800;  // past the name entry, the menu and the title card
constexpr int kWalkTicks = 480;    // five seconds each way

fs::path workFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("lq_whole_game_" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

fs::path walkingScript(int ticks) {
  const fs::path file = workFolder() / ("walk" + std::to_string(ticks) + ".txt");
  std::ofstream out(file);
  // A new player Ann, the left figure, Esc cuts the story short, Return
  // chooses "Play game" in the menu.
  out << "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\n"
         "at 3460 press Escape\nat 3469 tap Return\nat 3478 release Escape\n";
  for (int tick = kPlayStarts, leg = 0; tick + kWalkTicks < ticks; tick += kWalkTicks, ++leg) {
    const char* key = leg % 2 ? "Left" : "Right";
    out << "at " << tick << " press " << key << "\nat " << tick + kWalkTicks - 4 << " release " << key << "\n";
  }
  return file;
}

// Where the players' files go: emptied before every run, so that Ann is new
// each time and every run plays the same script.
fs::path freshSaveFolder() {
  const fs::path folder = workFolder() / "saves";
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> gameArguments(const std::string& episode, int ticks, bool heard) {
  std::vector<std::string> arguments = {std::string(LQ_BUILD_DIR "/src/episodes/") + episode,
                                        "--headless",
                                        "--data",
                                        std::string(LQ_BUILD_DIR "/data/") + episode,
                                        "--script",
                                        walkingScript(ticks).string(),
                                        "--max-ticks",
                                        std::to_string(ticks),
                                        "c:" + freshSaveFolder().string()};
  if (heard) arguments.insert(arguments.end(), {"--audio-out", (workFolder() / "heard.wav").string()});
  return arguments;
}

// Game frames the script plays: the lines of the run's trace, counted once.
long gameFrames(const std::string& episode, int ticks) {
  static std::map<std::string, long> counted;
  const std::string key = episode + std::to_string(ticks);
  if (!counted.count(key)) {
    std::vector<std::string> arguments = gameArguments(episode, ticks, false);
    const fs::path trace = workFolder() / "trace.txt";
    arguments.insert(arguments.end(), {"--trace", trace.string()});
    long frames = 0;
    if (runCpuSeconds(arguments) >= 0) {
      std::ifstream in(trace);
      for (std::string line; std::getline(in, line);) ++frames;
    }
    counted[key] = frames;
  }
  return counted[key];
}

void wholeGame(benchmark::State& state, const std::string& episode, bool heard) {
  const int ticks = static_cast<int>(state.range(0));
  const long frames = gameFrames(episode, ticks);
  if (frames <= 0) {
    state.SkipWithError("the game did not run its script");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const double seconds = runCpuSeconds(gameArguments(episode, ticks, heard));
    if (seconds < 0) {
      state.SkipWithError("the game failed");
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["gameFrames"] = static_cast<double>(frames);
  state.counters["framesPerCpuSecond"] = static_cast<double>(frames) * static_cast<double>(state.iterations()) / total;
}

// Unheard runs are long, as a test suite's are; heard ones are shorter, as
// every sample of their sound is made.
constexpr int kUnheardTicks = 100000;
constexpr int kHeardTicks = 10000;

void registerRuns() {
  for (const char* episode : {"lq3", "lq2"}) {
    for (bool heard : {false, true}) {
      const std::string name = std::string("wholeGame/") + episode + (heard ? "/heard" : "/unheard");
      benchmark::RegisterBenchmark(name.c_str(), wholeGame, std::string(episode), heard)
          ->Arg(heard ? kHeardTicks : kUnheardTicks)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerRuns();
  RunTimes times;
  const int result = runBenchmarks(argc, argv, times, [&] {
    std::printf("\nGame frames a second of CPU, whole program, this run (target 20000 unheard):\n");
    for (const char* episode : {"lq3", "lq2"})
      for (auto [kind, ticks] : {std::pair{"unheard", kUnheardTicks}, std::pair{"heard", kHeardTicks}}) {
        const std::string name = std::string("wholeGame/") + episode + "/" + kind;
        if (!times.measured({name}, "  " + name)) continue;
        const double frames = static_cast<double>(gameFrames(episode, ticks));
        std::printf("  %-22s %9.0f frames / CPU s (%ld frames in %.3f CPU s)\n", name.c_str(),
                    frames / times.secondsOf(name), gameFrames(episode, ticks), times.secondsOf(name));
      }
  });
  fs::remove_all(workFolder());
  return result;
}
