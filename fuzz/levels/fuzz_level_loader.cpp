// Any level file the reader takes, loaded as the game loads it: the view
// clamped into the level, the hero placed, the books and buckets laid on
// their tiles, the background of the view drawn from the tile squares, the
// secret word laid; then the same level entered again. Nothing reads or
// writes past a grid, a table or a page, and the view stays inside the level.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/fuzz_folder.h"
#include "common/fuzz_program.h"
#include "level_fuzz_data.h"
#include "levels/level_loader.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/random_numbers.h"

namespace {

constexpr int kViewColumns = 36, kViewRows = 19;
constexpr std::size_t kBackPictureAt = 6, kDropPictureAt = 8;  // words 3 and 4 of the header

void checkView() {
  if (scrollX < 0 || scrollY < 0 || scrollX + kViewColumns >= levelWidth || scrollY + kViewRows >= levelHeight)
    std::abort();
}

}  // namespace

// The first byte seeds the generator and picks the difficulty; the rest is
// the level file, its pictures pointed at the ones there are.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("level_loader");
  static const bool written = (fuzzing::writeLevelData(folder), true);
  static fuzzing::FuzzProgram program;
  static std::vector<uint8_t> window;
  (void)written;
  if (size < 1 + kDropPictureAt + 2) return 0;
  std::vector<uint8_t> level(data + 1, data + size);
  level[kBackPictureAt] = 1;
  level[kBackPictureAt + 1] = 0;
  level[kDropPictureAt] = data[0] & 1;
  level[kDropPictureAt + 1] = 0;
  folder.write("lq3.S0", level.data(), level.size());

  if (program.powerOnIfStopped(folder.path())) {
    fuzzing::prepareLevelMemory();
    fuzzing::openLibraries(window);
  }
  GameSettings.musicAvailable = 0;
  GameSettings.difficulty = static_cast<int16_t>(data[0] % 3);
  seedRandom(data[0]);
  firstLoad = 1;  // no title card and its wait
  demoMode = 0;
  levelIndex = 0;
  loadedLevel = -1;
  if (!program.run(loadLevel)) return 0;  // refused: "Bad level file ..."
  checkView();
  if (!program.run(loadLevel)) std::abort();  // entering again reads nothing that can fail
  checkView();
  return 0;
}
