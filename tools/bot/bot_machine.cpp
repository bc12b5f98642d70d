#include "bot_machine.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kits/graphics/graphics.h"
#include "menus/hero_figure.h"
#include "platform/audio.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "records/game_settings.h"
#include "records/render_state.h"
#include "shell/entry.h"
#include "shell/splash.h"
#include "shell/startup.h"

namespace bot {
namespace {

constexpr int16_t kStoryOver = 8;  // past the closing picture: the story steps do nothing

}  // namespace

void startMachine(const std::string& dataDir, const std::string& traceFile) {
  pc::HostOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.traceFile = traceFile;
  options.maxTicks = INT64_MAX / pc::kPitHz;  // the bot plays for as long as it takes
  std::string error;
  static std::unique_ptr<pc::Host> host;
  host = pc::makeHeadlessHost(options, error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  pc::setMusicCardPresent(false);  // nothing the play does depends on the songs
  pc::installHost(host.get());
  inspectProgram();
  GameSettings.frameDelay = 8;
  loadResidentData();
  storyState = kStoryOver;
  loadHeroFigure();
  drawnPage = static_cast<int16_t>(gfx::shownPage());
}

}  // namespace bot
