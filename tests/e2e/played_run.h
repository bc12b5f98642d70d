#pragma once
// One run of a built program, headless, on a copy of its built data and a
// key script from scripts/, traced frame by frame. In the script "DIR" names
// the run's own folder (dumps) and "SHOTS" the kept screenshots,
// build/shots/e2e/<episode>/<run>.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace e2e {

namespace fs = std::filesystem;
using lqtest::Dump;

struct PlayedRun {
  std::string episode;
  std::string script;  // its file name in scripts/
  std::unique_ptr<lqtest::TempFolder> folder;
  fs::path dir;    // dumps, the trace and the data copy; removed with the run
  fs::path shots;  // kept screenshots
  lqtest::GameResult result;
  Dump dump(const std::string& name) const { return Dump(dir / (name + ".json")); }
};

// Runs `episode` on `script`; `extraData` files replace or join the built
// data (a fixture level). A `heard` run writes its sound to heard.wav, so
// the machine makes every sample instead of only letting their time pass.
// `options` go on the command line too (--speak). Built files whose names
// match `leftOut` are not copied.
PlayedRun play(const std::string& episode, const std::string& script, const std::string& run,
               const std::map<std::string, fs::path>& extraData = {}, bool heard = false,
               const std::vector<std::string>& options = {}, const std::string& leftOut = "");

// The run's trace and the screenshots it took, each compared with its
// stored reference in references/<episode>/<script>/; one failure each.
void expectReferences(const PlayedRun& run);

}  // namespace e2e
