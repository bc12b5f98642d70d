/*
 * Plays one scripted game in its own folder and checks what it left there. play() prepares the
 * data and script before the game starts, and expectReferences() later reads the trace and
 * screenshots through the returned PlayedRun. That object owns the temporary folder, so keep it
 * until the comparison is done.
 */
#include "played_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/built_game.h"
#include "support/references.h"

namespace e2e {

constexpr int64_t kMaxTicks = 30000;

PlayedRun play(const std::string& episode, const std::string& script, const std::string& run,
               const std::map<std::string, fs::path>& extraData, bool heard, const std::vector<std::string>& options,
               const std::string& leftOut) {
  PlayedRun result;
  result.episode = episode;
  result.script = script;
  result.folder = std::make_unique<lqtest::TempFolder>(run);
  result.dir = result.folder->path();
  result.shots = lqtest::buildDir() / "shots" / "e2e" / episode / run;
  // Screenshots outlive the run, so stale ones would otherwise be compared as if this run had
  // taken them.
  fs::remove_all(result.shots);
  fs::create_directories(result.shots);
  lqtest::copyBuiltData(episode, result.dir);
  // The pattern must match the whole file name. Removal precedes the extra files, so one with a
  // matching name stays.
  if (!leftOut.empty())
    for (const auto& entry : fs::directory_iterator(result.dir))
      if (std::regex_match(entry.path().filename().string(), std::regex(leftOut))) fs::remove(entry.path());
  for (const auto& [name, source] : extraData)
    fs::copy_file(source, result.dir / name, fs::copy_options::overwrite_existing);

  std::string text = lqtest::readAll(fs::path(LQ_E2E_SCRIPTS) / script);
  text = std::regex_replace(text, std::regex("\\bDIR\\b"), result.dir.string());
  text = std::regex_replace(text, std::regex("\\bSHOTS\\b"), result.shots.string());
  // The unnamed stream closes as this statement ends, so the script is complete before the game
  // opens it.
  std::ofstream(result.dir / "script.txt") << text;

  lqtest::GameRun game;
  game.episode = episode;
  game.dataDir = result.dir;
  game.script = result.dir / "script.txt";
  game.maxTicks = kMaxTicks;
  game.trace = result.dir / "trace.txt";
  if (heard) game.audio = result.dir / "heard.wav";
  game.words = options;
  result.result = lqtest::runGame(game);
  return result;
}

void expectReferences(const PlayedRun& run) {
  std::map<std::string, fs::path> produced = {{lqtest::kTraceReference, run.dir / "trace.txt"}};
  for (const auto& entry : fs::directory_iterator(run.shots))
    if (entry.path().extension() == ".png") produced[entry.path().filename().string()] = entry.path();
  // The stem drops the extension, so "seven_words.txt" uses the folder "seven_words", whatever the
  // run's name.
  const fs::path stored = fs::path(LQ_E2E_REFERENCES) / run.episode / fs::path(run.script).stem();
  for (const std::string& problem : lqtest::compareWithReferences(stored, produced)) ADD_FAILURE() << problem;
}

}  // namespace e2e
