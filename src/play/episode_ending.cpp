#include "play/episode_ending.h"

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "kits/sound/sound_kit.h"
#include "levels/score.h"
#include "levels/words.h"
#include "menus/high_scores.h"
#include "menus/main_menu.h"
#include "music/music.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/resident.h"
#include "shell/shutdown.h"

namespace {

constexpr int kAllSound = 2;

// The song of the first group; heard only with all sound on.
void startEndingSong() {
  if (!GameSettings.musicAvailable) return;
  musicGroup = static_cast<int16_t>((levelIndex + 1) % 3);
  stopSong();
  if (!playMusic(episode().levelSongs[musicGroup])) shutDown();
  if (GameSettings.musicAvailable && GameSettings.soundMode != kAllSound) stopSong();
}

// The closing picture on page 0, then each story page decoded on the page
// not shown and shown after a key.
void showEndingPictures() {
  const auto& pictures = episode().endingPictures;
  gfx::showLibraryPicture(mainLibrary, pictures[0], 0, 0, page::kDisplayA);
  gfx::showPage(page::kDisplayA);
  int hidden = page::kDisplayB;
  for (std::size_t i = 1; i < pictures.size() && pictures[i] != nullptr; ++i) {
    gfx::showLibraryPicture(mainLibrary, pictures[i], 0, 0, hidden);
    readKey();
    gfx::showPage(hidden);
    hidden = page::otherDisplay(hidden);
  }
}

}  // namespace

void episodeEnding() {
  ActionFlags.anyKey = 0;
  startEndingSong();
  showEndingPictures();
  levelIndex = 0;
  // The next seven words: the first level of the new game reads them again
  // from here as it loads, so that it shows the words after the last ones
  // played instead of the seven after those.
  const int32_t nextWords = wordsOffset;
  readWords();
  recordHighScore();
  score = 0;
  wordsOffset = nextWords;
  readKey();
  mainMenu();
}
