// Any file as the game's first song, started as the game starts it: the "CT"
// test, the kit's load and its checks, then played for a while and stopped
// and resumed. A file that does not play turns music off; nothing reads past
// the song's image.
#include <cstdint>
#include <cstdlib>

#include "common/fuzz_folder.h"
#include "common/fuzz_program.h"
#include "kits/sound/sound_kit.h"
#include "music/music.h"
#include "records/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("song_file");
  static fuzzing::FuzzProgram program;
  folder.write("lq3.4", data, size);
  program.powerOnIfStopped(folder.path());
  GameSettings.musicAvailable = soundInit();
  if (GameSettings.musicAvailable != 1) std::abort();  // the headless card is always there
  if (playMusic("lq3.4") == 0) {
    if (GameSettings.musicAvailable != 0) std::abort();
    soundShutdown();
    return 0;
  }
  for (int tick = 0; tick < 300; ++tick) {
    soundTick();
    if (tick == 100) stopSong();
    if (tick == 150) resumeSong();
  }
  soundShutdown();
  return 0;
}
