// The player bot of one episode, on the game's own play code:
//   record LEVEL FILE [--seed N] [--budget N]   plays LEVEL as the menu's demo does
//                                               and writes what it pressed as a demo file
//   replay LEVEL FILE                           plays a demo file through the play loop
//   check SETTINGS DIR                          every demo of the settings replays to its end
//   remake SETTINGS DIR [--missing]             makes the demos of the settings again (with
//                                               --missing only those whose end is "-")
//   prove LEVEL...                              wins each level on Easy and Hard under all six deals
//     --difficulty Easy|Hard, --offset N          only those deals
//     --known-loss LIST                           the deals are listed in LIST as not won yet: a loss
//                                                 passes, a win fails (the list must shrink)
//     --jobs N                                    N deals at a time
//     --frames N                                  a try's frames (default 12,000)
//     --table                                     a Markdown table; all twenty levels when none is named
//     --show-ways                                 each way the bot tries, where it ended, on stderr
// --data DIR before the command names the episode's built data (default: the
// working directory). Exit code 1 when something could not be done, 2 on a
// bad command line.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot_machine.h"
#include "bot_player.h"
#include "demo_replay.h"
#include "demo_settings.h"
#include "level_file.h"
#include "levels/score.h"
#include "platform/machine.h"
#include "play/demo_playback.h"
#include "play/demo_run.h"
#include "proof_run.h"
#include "records/episode.h"
#include "records/hero_state.h"
#include "records/play_state.h"
#include "source_error.h"
#include "text_source.h"

namespace {

std::string dataDir = ".";
constexpr int kRemakeAttempts = 8;

[[noreturn]] void usage() {
  std::fprintf(
      stderr,
      "usage: %s [--data DIR] [--trace FILE] record LEVEL FILE [--seed N] [--budget N] | replay LEVEL FILE |\n"
      "       check SETTINGS | remake SETTINGS OUTDIR [--missing] |\n"
      "       prove [--difficulty Easy|Hard] [--offset N] [--known-loss LIST] [--jobs N] [--frames N] [--table]\n"
      "       [--show-ways] LEVEL...\n",
      episode().prefix);
  std::exit(2);
}

int numberOf(const std::string& text, int lowest, int highest) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < lowest || value > highest) usage();
  return static_cast<int>(value);
}

std::string levelName(int level) { return std::string(episode().prefix) + ".S" + std::to_string(level); }

tools::LevelFile levelFile(int level) {
  const std::string path = dataDir + "/" + levelName(level);
  try {
    return tools::decodeLevelFile(tools::readBinaryFile(path), path);
  } catch (const tools::ToolError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::exit(1);
  }
}

bot::DemoEnd endOfPlay(const bot::LevelPlay& play) {
  bot::DemoEnd end;
  end.bytes = static_cast<int>(play.bits.size());
  end.exit = play.won;
  end.caught = !play.won && heroCaught;
  end.matches = play.matches;
  end.books = play.books;
  return end;
}

bool writeRecording(const std::string& path, std::vector<uint8_t> bits) {
  bits.push_back(kDemoEnd);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bits.data()), static_cast<std::streamsize>(bits.size()));
  return static_cast<bool>(out.flush());
}

std::vector<uint8_t> readRecording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plays the demo's level as the demo plays it; the recording and its end.
bot::LevelPlay recordDemo(const bot::DemoSetting& setting, bot::DemoEnd& end) {
  bot::BotSettings settings;
  settings.seed = setting.seed;
  settings.budget = setting.budget;
  const auto start = std::chrono::steady_clock::now();
  forgetPlayBeforeDemo();  // as the demo's replay starts
  bot::LevelPlay play = bot::playLevel(levelFile(setting.level), {setting.level, bot::kHard, bot::Deal{}}, settings);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  end = endOfPlay(play);
  std::printf("%s: %s; %d frames, %d pours, %d frames at most standing still, %d looks ahead, %.2f s\n",
              setting.name.c_str(), play.won ? end.text().c_str() : play.failure.c_str(), play.frames, play.pours,
              play.longestStill, play.probes, seconds);
  return play;
}

int record(int level, const std::string& path, const bot::DemoSetting& given) {
  bot::DemoSetting setting = given;
  setting.level = level;
  setting.name = path;
  bot::DemoEnd end;
  const bot::LevelPlay play = recordDemo(setting, end);
  if (!writeRecording(path, play.bits)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  return play.won ? 0 : 1;
}

int check(const std::string& settingsPath) {
  int result = 0;
  for (const bot::DemoSetting& setting : bot::readDemoSettings(settingsPath)) {
    const std::vector<uint8_t> recording = readRecording(dataDir + "/" + setting.name);
    const std::string end = bot::replayDemo(setting.level, recording).text();
    if (end != setting.end) {
      std::fprintf(stderr, "%s: error: the recording no longer replays to its end: %s, not %s\n", setting.name.c_str(),
                   end.c_str(), setting.end.c_str());
      result = 1;
    }
  }
  return result;
}

// Each demo in the order the menu's demo cycle plays them, each from the
// state a demo starts from: the bot plays it in a copy of the process, with the next
// seed until it wins (or, on a level too long for the recording, plays to
// its end with the most words matched), and the recording is then replayed
// here.
// With `missingOnly` the demos that have an end are kept and only replayed.
int remake(const std::string& settingsPath, const std::string& outDir, bool missingOnly) {
  std::vector<bot::DemoSetting> settings = bot::readDemoSettings(settingsPath);
  int result = 0;
  for (bot::DemoSetting& setting : settings) {
    const std::string path = outDir + "/" + setting.name;
    if (missingOnly && setting.end != "-") {
      bot::replayDemo(setting.level, readRecording(path));
      continue;
    }
    bool won = false;
    for (int attempt = 0; attempt < kRemakeAttempts && !won; ++attempt) {
      std::fflush(stdout);
      const pid_t child = bot::forkCopy();
      if (child == 0) {
        bot::DemoEnd end;
        const bot::LevelPlay play = recordDemo(setting, end);
        std::fflush(stdout);
        _exit((play.won || play.filled) && writeRecording(path, play.bits) ? 0 : 1);
      }
      int status = 1;
      if (child > 0) waitpid(child, &status, 0);
      won = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (!won) ++setting.seed;
    }
    if (!won) {
      std::printf("%s: error: not won with any of %d seeds\n", setting.name.c_str(), kRemakeAttempts);
      result = 1;
      continue;
    }
    setting.end = bot::replayDemo(setting.level, readRecording(path)).text();
    std::printf("%s: seed %d, replayed: %s\n", setting.name.c_str(), setting.seed, setting.end.c_str());
  }
  bot::writeDemoSettings(settingsPath, settings);
  return result;
}

struct ProofRequest {
  std::vector<int> levels;
  std::vector<int16_t> difficulties = {bot::kEasy, bot::kHard};
  std::vector<int> offsets = {1, 2, 3, 4, 5, 6};
  std::string knownLoss;  // the list that names the deals asked for as not won yet
  bot::ProofSettings settings;
  bool table = false;
};

const char* difficultyName(int16_t difficulty) { return difficulty == bot::kEasy ? "Easy" : "Hard"; }

std::string framesOf(const bot::DealProof& proof) { return proof.won ? std::to_string(proof.frames) : "-"; }

// Says how a deal came out; false when that fails the proof.
bool judge(const bot::DealTask& task, const bot::DealProof& proof, const std::string& knownLoss) {
  const std::string deal = levelName(task.level) + ": " + std::string(difficultyName(task.difficulty)) +
                           " under the deal of " + bot::dealOfOffset(task.offset).name();
  if (proof.won && !knownLoss.empty()) {
    std::fprintf(stderr, "%s: error: won in %d frames, but %s lists it as not won yet: take it off the list\n",
                 deal.c_str(), proof.frames, knownLoss.c_str());
    return false;
  }
  if (proof.won) return true;
  if (!knownLoss.empty()) {
    std::printf("%s: not won, as %s expects: %s\n", deal.c_str(), knownLoss.c_str(), proof.failure.data());
    return true;
  }
  std::fprintf(stderr, "%s: error: not won: %s\n", deal.c_str(), proof.failure.data());
  return false;
}

// A line a level (the frames of each deal's win, "-" where not won, and the
// bot's seconds), or with --table the same as a Markdown table.
int prove(const ProofRequest& request) {
  std::vector<tools::LevelFile> files(20);
  std::vector<bot::DealTask> tasks;
  for (int level : request.levels) {
    files[level] = levelFile(level);
    for (int16_t difficulty : request.difficulties)
      for (int offset : request.offsets) tasks.push_back({level, difficulty, offset});
  }
  const std::vector<bot::DealProof> proofs = bot::proveDeals(tasks, files, request.settings);
  if (request.table) {
    std::string head = "| " + std::string(episode().prefix) + " level |", rule = "|---|";
    for (int16_t difficulty : request.difficulties)
      for (int offset : request.offsets) {
        head += " " + std::string(difficultyName(difficulty)) + " " + std::to_string(offset) + " |";
        rule += "---|";
      }
    std::printf("%s bot s |\n%s---|\n", head.c_str(), rule.c_str());
  }
  int result = 0;
  const std::size_t perLevel = request.difficulties.size() * request.offsets.size();
  for (std::size_t first = 0; first < tasks.size(); first += perLevel) {
    std::string line = request.table ? "| " + levelName(tasks[first].level) + " |" : levelName(tasks[first].level);
    double seconds = 0;
    for (std::size_t i = first; i < first + perLevel; ++i) {
      if (!request.table && (i - first) % request.offsets.size() == 0)
        line += std::string("  ") + difficultyName(tasks[i].difficulty);
      line += " " + framesOf(proofs[i]) + (request.table ? " |" : "");
      seconds += proofs[i].seconds;
      if (!judge(tasks[i], proofs[i], request.knownLoss)) result = 1;
    }
    char time[32];
    std::snprintf(time, sizeof time, request.table ? " %.1f |" : "  (%.1f s)", seconds);
    std::printf("%s%s\n", line.c_str(), time);
  }
  return result;
}

ProofRequest proofRequest(const std::vector<std::string>& words) {
  ProofRequest request;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const bool valued = i + 1 < words.size();
    if (words[i] == "--table") {
      request.table = true;
    } else if (words[i] == "--difficulty" && valued && (words[i + 1] == "Easy" || words[i + 1] == "Hard")) {
      request.difficulties = {words[++i] == "Easy" ? bot::kEasy : bot::kHard};
    } else if (words[i] == "--offset" && valued) {
      request.offsets = {numberOf(words[++i], 1, 6)};
    } else if (words[i] == "--known-loss" && valued) {
      request.knownLoss = words[++i];
    } else if (words[i] == "--frames" && valued) {
      request.settings.frames = numberOf(words[++i], 1, 1 << 20);
    } else if (words[i] == "--jobs" && valued) {
      request.settings.jobs = numberOf(words[++i], 1, 64);
    } else if (words[i] == "--show-ways") {
      request.settings.showWays = true;
    } else {
      request.levels.push_back(numberOf(words[i], 0, 19));
    }
  }
  if (request.levels.empty() && request.table)
    for (int level = 0; level < 20; ++level) request.levels.push_back(level);
  if (request.levels.empty()) usage();
  return request;
}

int run(const std::string& command, const std::vector<std::string>& words, const bot::DemoSetting& setting) {
  if (command == "record") return record(numberOf(words[1], 0, 19), words[2], setting);
  if (command == "replay") {
    std::printf("%s\n", bot::replayDemo(numberOf(words[1], 0, 19), readRecording(words[2])).text().c_str());
    return 0;
  }
  if (command == "check") return check(words[1]);
  if (command == "remake") return remake(words[1], words[2], words.size() == 4);
  return prove(proofRequest(words));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string trace;
  while (words.size() >= 2 && (words[0] == "--data" || words[0] == "--trace")) {
    (words[0] == "--data" ? dataDir : trace) = words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.empty()) usage();
  const std::string command = words[0];
  bot::DemoSetting setting;
  for (std::size_t i = 3; command == "record" && i + 1 < words.size(); i += 2) {
    if (words[i] == "--seed")
      setting.seed = numberOf(words[i + 1], 0, 1 << 30);
    else if (words[i] == "--budget")
      setting.budget = numberOf(words[i + 1], 1, 400);
    else
      usage();
  }
  if (command == "record" && (words.size() < 3 || words.size() % 2 == 0)) usage();
  if ((command == "replay" && words.size() != 3) || (command == "check" && words.size() != 2) ||
      (command == "remake" &&
       (words.size() < 3 || words.size() > 4 || (words.size() == 4 && words[3] != "--missing"))) ||
      (command == "prove" && words.size() < 2))
    usage();
  if (command == "prove") proofRequest(words);  // a bad proof request before the machine starts
  // Every seed would fail to write there, and the settings would be written
  // back with seeds that never made a recording.
  std::error_code error;
  if (command == "remake" &&
      (!std::filesystem::is_directory(words[2], error) || access(words[2].c_str(), W_OK | X_OK) != 0)) {
    std::fprintf(stderr, "cannot write the demos into %s: no such directory, or not writable\n", words[2].c_str());
    return 2;
  }
  if (command != "record" && command != "replay" && command != "check" && command != "remake" && command != "prove")
    usage();
  bot::startMachine(dataDir, trace);
  const int result = run(command, words, setting);
  pc::finishHost();  // the trace written out
  return result;
}
