/*
 * Keeps one kit object between install and removal and passes the game's calls on to its FM card
 * and that card's song. A song arrives in two steps: loadSong reads and checks a file and notes
 * the block's address, length and name, then setSong plays that block, provided startSoundKit has
 * succeeded. After that soundTick moves the song on, but only once useExternalClock has been
 * called.
 */
#include "kits/sound/sound_kit.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "kits/sound/fm_card.h"
#include "kits/sound/song_check.h"
#include "kits/sound/song_file.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "platform/wait.h"

namespace {

// The kit between installSoundKit and removeSoundKit.
struct SoundKit {
  sound::FmCard card;
  bool started = false;
  bool externalClock = false;
  // The last image loadSong gave: setSong is handed only its address.
  const void* loadedImage = nullptr;
  std::size_t loadedLength = 0;
  std::string loadedName;
  std::string songName;
};

std::unique_ptr<SoundKit> kit;

void registerInspect() {
  // Both lambdas look at the kit when they are called, so they still answer, with an empty name or
  // 0, after it is removed.
  pc::inspectText("songName", [] { return kit ? kit->songName : std::string(); });
  pc::inspectNumber("songPlaying", [] { return kit && kit->card.song().playing() ? 1 : 0; });
}

}  // namespace

void installSoundKit() {
  removeSoundKit();  // a second install starts afresh
  kit = std::make_unique<SoundKit>();
  registerInspect();
}

int detectMusic() { return pc::musicCardPresent() ? 1 : 0; }

int startSoundKit() {
  if (!kit || !pc::musicCardPresent()) return 0;
  pc::setFmSource(&kit->card);
  kit->started = true;
  return 1;
}

void setVolume(SoundChannel channel, int left, int right) {
  if (!kit) return;
  kit->card.setVolume(channel, left, right);
}

void setRepeat(bool on) {
  if (kit) kit->card.song().setRepeat(on);
}

void useExternalClock() {
  if (kit) kit->externalClock = true;
}

void soundTick() {
  if (!kit || !kit->externalClock) return;
  kit->card.song().tick();
  if (kit->card.song().playing()) pc::soundComing();  // rests included
}

void* loadSong(const char* fileName) {
  if (!kit) return nullptr;
  std::size_t length = 0;
  void* image = sound::readSongFile(fileName, length);
  if (!image) return nullptr;
  kit->loadedImage = image;
  kit->loadedLength = length;
  kit->loadedName = fileName;
  return image;
}

int setSong(const void* image) {
  // Only the block from the latest successful loadSong matches: the length passed to the player
  // belongs to that one alone.
  if (!kit || !kit->started || image == nullptr || image != kit->loadedImage) return 0;
  if (!kit->card.song().start(static_cast<const uint8_t*>(image), kit->loadedLength)) return 0;
  kit->songName = kit->loadedName;
  pc::soundComing();
  return 1;
}

void stopSong() {
  if (kit) kit->card.song().stop();
}

void resumeSong() {
  if (!kit) return;
  kit->card.song().resume();
  pc::soundComing();
}

// No digitised sound is ever started, so there is no interrupt to give back.
void releaseDigitalSound() {}

void removeSoundKit() {
  if (!kit) return;
  // The card lives inside the kit, so it is detached as FM source before the kit is destroyed.
  if (kit->started) pc::setFmSource(nullptr);
  kit.reset();
}
