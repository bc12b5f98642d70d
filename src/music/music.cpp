#include "music/music.h"

#include <cstdlib>

#include "devices/timer.h"
#include "kits/sound/sound_kit.h"
#include "platform/dos.h"
#include "platform/interrupts.h"
#include "records/game_settings.h"

namespace {

void* songImage = nullptr;  // the loaded song: at most one, freed before the next

bool beginsWithCT(const char* fileName) {
  const int handle = pc::dosOpen(fileName, pc::FileMode::read);
  if (handle < 0) return false;
  char magic[2] = {};
  const int got = pc::dosRead(handle, magic, 2);
  pc::dosClose(handle);
  return got == 2 && magic[0] == 'C' && magic[1] == 'T';
}

void freeSong() {
  std::free(songImage);
  songImage = nullptr;
}

}  // namespace

int16_t soundInit() {
  installSoundKit();
  detectMusic();
  if (startSoundKit() == 0) return 0;
  setVolume(SoundChannel::master, 15, 15);
  setVolume(SoundChannel::fm, 15, 15);
  setVolume(SoundChannel::digitised, 15, 15);
  setRepeat(false);
  useExternalClock();  // from now on timerTick gives the kit its every tick
  return 1;
}

// A song that cannot be played turns music off for the rest of the run.
int16_t playMusic(const char* fileName) {
  if (GameSettings.musicAvailable == 0) return 0;
  freeSong();
  if (beginsWithCT(fileName)) songImage = loadSong(fileName);
  if (songImage && setSong(songImage)) {
    setRepeat(true);
    setTimerRate(kGameTimerDivisor);
    return 1;
  }
  GameSettings.musicAvailable = 0;
  return 0;
}

void soundShutdown() {
  stopSong();
  releaseDigitalSound();
  removeSoundKit();
  freeSong();
  setTimerRate(kStandardTimerDivisor);
  pc::setVector(pc::kTimerVector, previousTimerHandler());
}

void resetMusic() { freeSong(); }
