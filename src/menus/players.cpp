/*
 * Takes a player from the title picture to a loaded figure: a name is typed, its file looked up,
 * and then either a figure is chosen or the saved score and level are shown. The outcome is left
 * in storyState, which storyStep carries on from. savePlayer later writes the game's values back
 * under the same playerName, and does nothing until a name has been entered.
 */
#include "menus/players.h"

#include <cstring>
#include <string>

#include "devices/key_entry.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "kits/graphics/graphics_state.h"
#include "levels/score.h"
#include "levels/words.h"
#include "menus/hero_figure.h"
#include "menus/player_record.h"
#include "menus/player_values.h"
#include "menus/save_place.h"
#include "menus/story.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/resident.h"
#include "records/run_options.h"
#include "records/story_clock.h"
#include "shell/shutdown.h"
#include "world/hero_sprites.h"

char playerName[kNameLength + 1] = "";

namespace {

constexpr long kIntroSeconds = 18;
constexpr int kLeftFigure = 1, kRightFigure = 0;

bool selected = false;

// Library pictures are named by episode prefix and number, so "25" becomes the prefix followed by
// ".25".
std::string pictureName(const char* number) { return std::string(episode().prefix) + "." + number; }

// A trace of the selection on the page being shown, for debug runs.
void trace(int x, int y, const char* text) {
  if (!debugMode) return;
  const int active = gfx::graphicsState().activePage;
  gfx::setActivePage(gfx::shownPage());
  gfx::drawText(x, y, text);
  gfx::setActivePage(active);
}

// Repeats until a usable name remains. A lone Q in either case ends the program, so it cannot be a
// player's name, while "QA" can.
void enterName() {
  playerName[0] = '\0';
  while (playerName[0] == '\0') {
    editLine(playerName, 48, 126, kNameLength);
    if ((playerName[0] == 'Q' || playerName[0] == 'q') && playerName[1] == '\0') shutDown();
    // Either flag left set from the typing would act in the next storyStep that is due: escape
    // cuts the story short and quit shuts down.
    clearLatched(ActionFlags.escape);
    clearLatched(ActionFlags.quit);
    trimTrailing(playerName);
    if (playerName[0] == '.') playerName[0] = '\0';  // would name a hidden file, "." or ".."
  }
}

// Draws both frames each time, so the colour 14 of the former choice is overwritten with 4 when
// the choice moves.
void frameFigures() {
  gfx::setColor(heroFigure == kLeftFigure ? 14 : 4);
  gfx::drawRect(41, 88, 74, 129, gfx::kOutline);
  gfx::setColor(heroFigure == kRightFigure ? 14 : 4);
  gfx::drawRect(123, 88, 156, 129, gfx::kOutline);
}

// The two figures side by side; Left and Right choose, Enter takes it.
void chooseFigure() {
  gfx::showLibraryPicture(mainLibrary, pictureName("25").c_str(), 16, 44, page::kDisplayB);
  heroFigure = kLeftFigure;
  gfx::setLineStyle(gfx::kSolid, 3);
  frameFigures();
  ActionFlags.anyKey = 0;
  // Starting from 0 makes sure a key is read; keys other than Enter, Q, Left and Right change
  // nothing.
  for (int16_t key = 0; key != keycode::kEnter;) {
    key = readKey();
    if (key == 'Q') shutDown();
    if (key == keycode::kRight) heroFigure = kRightFigure;
    if (key == keycode::kLeft) heroFigure = kLeftFigure;
    frameFigures();
  }
}

// Centred on x 103.
void drawCentredNumber(long value, int y) {
  const std::string digits = std::to_string(value);
  // Each digit moves the start 4 to the left: 1234 has four digits and begins at x 87.
  gfx::drawText(103 - 4 * static_cast<int>(digits.size()), y, digits.c_str());
}

void welcomeBack() {
  gfx::setColor(15);
  gfx::showLibraryPicture(mainLibrary, pictureName("26").c_str(), 16, 44, page::kDisplayB);
  drawCentredNumber(score, 98);
  // Levels count from 0 inside the game and from 1 on the screen.
  drawCentredNumber(levelIndex + 1L, 132);
}

// The player's file under the first suffix that opens, own episode first.
// Gives the suffix's place in the table, or -1 when there is no usable file.
int readPlayerFile(PlayerRecord& record) {
  const auto& suffixes = episode().suffixes;
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    const std::string fileName = std::string(playerName) + suffixes[i];
    int handle = pc::dosOpen(savedFileName(fileName).c_str(), pc::FileMode::read);
    // A child who played the other episode first has the file where that
    // episode's program keeps its players.
    const std::string there = i == 0 ? "" : otherEpisodeFileName(suffixes[i] + 1, fileName);
    if (handle < 0 && !there.empty()) handle = pc::dosOpen(there.c_str(), pc::FileMode::read);
    if (handle < 0) continue;
    uint8_t bytes[kPlayerReadSize];
    const int got = pc::dosRead(handle, bytes, sizeof bytes);
    // The first file that opens settles the search: if its bytes are refused, later suffixes are
    // not tried.
    pc::dosClose(handle);
    // A file that is no player's record counts as none: the player starts anew.
    return got > 0 && readPlayerRecord(bytes, static_cast<std::size_t>(got), record) ? static_cast<int>(i) : -1;
  }
  return -1;
}

// Empty word slots also keep savePlayer from writing until the first slot has been filled again.
void beginEpisodeAfresh() {
  score = 0;
  levelIndex = 0;
  wordsOffset = 0;
  GameSettings.difficulty = 0;
  for (WordSlot& word : WordSlots) word.fill('\0');
}

}  // namespace

// The result is storyState as it stands after the figure has loaded, which may be further on than
// the 0 or 10 set below.
int16_t selectPlayer(int16_t mode, int16_t state) {
  gfx::showLibraryPicture(mainLibrary, pictureName("24").c_str(), 0, 0, page::kDisplayB);
  // At start-up the name picture is drawn but held back until 18 seconds have passed since
  // stepClock or a key comes. From the menu, with mode 0, it appears at once.
  if (mode == 1 && state < 4) {
    while (secondsSince(stepClock) < kIntroSeconds && !ActionFlags.anyKey) waitForNextSecond();
  }
  gfx::showPage(page::kDisplayB);
  gfx::setActivePage(page::kDisplayB);
  gfx::setLineStyle(gfx::kSolid, 1);
  gfx::setColor(15);
  gfx::setBackColor(3);
  gfx::setFillStyle(gfx::kSolid, 3);

  enterName();
  selected = true;

  PlayerRecord record;
  const int found = readPlayerFile(record);
  if (found < 0) {
    storyState = 0;
    levelIndex = 0;
    score = 0;
    trace(10, 10, "getplayer 1");
    chooseFigure();
    trace(150, 10, "getplayer 2");
  } else {
    storyState = 10;
    // Place 0 is this episode's own file, whose progress counts. A file found further on gives
    // only the options, and progress starts from zero.
    if (found == 0) {
      applyPlayerRecord(record);
    } else {
      applyPlayerOptions(record);
      beginEpisodeAfresh();
    }
    welcomeBack();
  }

  // Key flag and clock start afresh, so a key from the choice above does not trigger storyStep;
  // the next picture then needs a new key or more than 6 seconds.
  ActionFlags.anyKey = 0;
  stepClock = clockSeconds();
  gfx::setLineStyle(gfx::kSolid, 1);
  storyStep();
  trace(10, 18, "getplayer 3");
  loadHeroFigure();
  trace(150, 18, "getplayer 3");
  return storyState;
}

bool playerSelected() { return selected; }

void savePlayer() {
  if (!playerSelected() || fatalErrorPending() || WordSlots[0][0] == '\0') return;
  uint8_t bytes[kPlayerRecordMax];
  const std::size_t size = writePlayerRecord(currentPlayerRecord(), bytes);
  if (!makeSavePlace()) return;
  // The own suffix is used even if the file was read under another one, so progress here gets a
  // file for this episode.
  const std::string name = savedFileName(std::string(playerName) + episode().ownSuffix);
  pc::dosReplaceFile(name.c_str(), bytes, static_cast<int>(size));
}

// With selected false again, savePlayer writes nothing until the next name is entered.
void resetPlayers() {
  playerName[0] = '\0';
  selected = false;
}

void inspectPlayers() {
  pc::inspectText("playerName", [] { return std::string(playerName); });
}
