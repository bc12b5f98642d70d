/*
 * Brings the game from the command line to the menu. loadResidentData installs the handlers, opens
 * the libraries and fills the resident buffers and sprites, calling splashStep between the pieces
 * so the start-up pictures keep moving; startUp then goes on to the player, the first level and
 * the menu. storyState and stepClock carry the picture sequence through both. Failures put a text
 * in ErrorText and end in shutDown, so code after a checked call can rely on its result.
 */
#include "shell/startup.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "devices/key_entry.h"
#include "devices/keyboard.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "levels/picture_or_stop.h"
#include "levels/spoken_words.h"
#include "levels/title_card.h"
#include "menus/high_scores.h"
#include "menus/main_menu.h"
#include "menus/players.h"
#include "menus/save_place.h"
#include "menus/story.h"
#include "music/music.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "shell/command_line.h"
#include "shell/console.h"
#include "shell/data_check.h"
#include "shell/shutdown.h"
#include "shell/splash.h"
#include "world/sprite_cut.h"

namespace {

// DOS allocation strategies: first fit takes the lowest free block that is large enough, last fit
// the highest.
constexpr int kFirstFit = 0;
constexpr int16_t kStartPicturesDone = 5;  // the steps of the start-up pictures find nothing left to show
constexpr int kLastFit = 2;

std::string dataFile(const char* number) { return std::string(episode().prefix) + "." + number; }

// outOfMemory does not return, so callers may use the buffer without a check of their own.
void createOrFail(gfx::KitBuffer& buffer, int width, int height) {
  if (gfx::createBuffer(buffer, width, height) != 0) outOfMemory();
}

void allocateOrFail(std::unique_ptr<uint8_t[]>& block, std::size_t size) {
  block = allocateBlock(size);
  if (!block) outOfMemory();
}

// A first song that cannot be played is named, and the game goes on without
// music, as it does when a later song fails.
void startFirstSong() {
  // Runs before the graphics mode is set, so the line below still lands on the text screen.
  const char* song = episode().levelSongs[0];
  if (!GameSettings.musicAvailable || playMusic(song)) return;
  writeLine(("Cannot play the song " + std::string(song) + ": going on without music").c_str());
}

// A start-up picture that is missing is skipped; a damaged one stops the program.
void showPicture(const char* member, int x, int y, int page) {
  stopIfDamaged(gfx::showLibraryPicture(mainLibrary, member, x, y, page), member);
}

// splashStep looks at quit only when a step is due or a key is down; this looks at it every time.
void quitIfAsked() {
  if (ActionFlags.quit) shutDown();
}

// The kit's work buffer and both libraries.
void openLibraries() {
  ResidentMemory& memory = residentMemory;
  pc::dosSetAllocationStrategy(kFirstFit);
  memory.pictureDirectory = allocateBlock(kPictureDirectorySize);
  memory.kitWork = allocateBlock(kKitWorkBufferSize);
  // Set before the check, so last fit holds for whatever is allocated next.
  pc::dosSetAllocationStrategy(kLastFit);
  if (!memory.pictureDirectory || !memory.kitWork) {
    setErrorText("Not Enough Memory to allocate buffers");
    shutDown();
  }
  gfx::setKitWorkBuffer(memory.kitWork.get(), kKitWorkBufferSize);

  std::string words = dataFile("2"), main = dataFile("1");
  // The main library is not tried once the first has failed; either failure gives the same
  // message.
  bool opened = gfx::openLibrary(gfx::kLibraryFileMode, words.c_str(), pictureLibrary, memory.pictureDirectory.get(),
                                 kPictureDirectorySize) == 0 &&
                gfx::openLibrary(gfx::kLibraryFileMode, main.c_str(), mainLibrary, nullptr, 0) == 0;
  if (!opened) {
    setErrorText("Cannot find the library file.  Please re-install program.");
    appendErrorText(main.c_str());
    appendErrorText(words.c_str());
    shutDown();
  }
}

// The blocks every level works in.
void allocateGrids() {
  ResidentMemory& memory = residentMemory;
  // Set in advance, so a stop before the text is cleared below reports memory unless another
  // message replaces it.
  setErrorText(kOutOfMemoryText);
  pc::dosSetAllocationStrategy(kFirstFit);
  allocateOrFail(memory.scratch, kScratchBufferSize);
  pc::dosSetAllocationStrategy(kFirstFit);
  allocateOrFail(memory.demoInput, kDemoInputSize);
  pc::dosSetAllocationStrategy(kLastFit);
  chooseSavePlace();
  loadHighScores();
  for (int column = 0; column < kTileColumns; ++column) {
    // Each column of each plane is a block of its own, so no single allocation has to hold a whole
    // plane.
    allocateOrFail(memory.tilePlanes[0][column], kGridBlockSize);
    allocateOrFail(memory.tilePlanes[1][column], kGridBlockSize);
  }
  for (auto& column : memory.cellColumns) allocateOrFail(column, kGridBlockSize);
  // Without this an ordinary quit later on would show the memory message and wait for a key.
  ErrorText[0] = '\0';
  emptyBiosKeyBuffer();
  pc::dosSetAllocationStrategy(kLastFit);
  pc::DosTime now = pc::dosTimeOfDay();
  // Hundredths of a second since midnight: 01:02:03.04 gives 372304.
  seedRandom(static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 100 + now.hundredths));
}

// The letter images and the static sheet with its status line.
void loadStaticSheet() {
  ResidentBuffers& b = residentBuffers;
  createOrFail(b.sparkle, 80, 40);
  createOrFail(b.letterWork, 16, 16);
  gfx::selectFont(gfx::kOpaqueText);
  gfx::setBackColor(3);
  stopIfDamaged(gfx::loadLibraryPicture(mainLibrary, "font.lq", b.letterSheet), "font.lq");
  // A missing font picture is let through and leaves no pixels, so there is nothing to make a mask
  // from.
  if (!b.letterSheet.pixels.empty()) makeSpriteMask(b.letterMask, b.letterSheet);
  showPicture("static.lq", 0, 0, page::kStaticSheet);
  createOrFail(b.statusLine, 320, 16);
  // Both corners count: columns 0 to 319 and rows 184 to 199 fill the 320 x 16 buffer exactly.
  gfx::pageToBuffer(0, 184, 319, 199, page::kStaticSheet, b.statusLine, 0, 0);
}

// The hero's pictures, with the start-up pictures between.
void cutHeroSprites() {
  gfx::setActivePage(page::kMenuPicture);
  gfx::drawText(0, 192, "Lexiquest Demo");
  showPicture("zibby1.lq", 0, 0, page::kBackground);
  splashStep(storyState);
  // Sprites 0 to 8 are cut while the first sheet is on the background page. The second replaces it
  // before sprite 9 and stays for the tall, small and tile sprites, so the order of these loops
  // and of largeSprites matters.
  for (std::size_t i = 0; i < largeSprites.size(); ++i) {
    quitIfAsked();
    splashStep(storyState);
    if (i == 9) {
      showPicture("zibby2.lq", 0, 0, page::kBackground);
      splashStep(storyState);
    }
    cutSprite(largeSprites[i]);
  }
  splashStep(storyState);
  for (SpriteCut& sprite : tallSprites) {
    cutSprite(sprite);
    // Polled after each sprite, so a picture that falls due waits for one cut at most.
    splashStep(storyState);
  }
  for (SpriteCut& sprite : smallSprites) {
    cutSprite(sprite);
    splashStep(storyState);
  }
  for (SpriteCut& sprite : tileSprites) {
    splashStep(storyState);
    cutSprite(sprite);
  }
}

// The sound menu's panel, drawn once into its buffer.
void composeSoundPanel() {
  // Needs the help picture on its page already. The upper piece is 41 rows high and the lower one
  // starts at row 40, so the lower one overwrites that row and the two fill all 80.
  gfx::KitBuffer& panel = residentBuffers.soundPanel;
  createOrFail(panel, 128, 80);
  gfx::pageToBuffer(192, 0, 319, 40, page::kHelpPicture, panel, 0, 0);
  gfx::pageToBuffer(192, 152, 319, 191, page::kHelpPicture, panel, 0, 40);
  gfx::drawToBuffer(&panel);
  gfx::selectFont(gfx::kTransparentText);
  gfx::setColor(0);
  gfx::drawText(18, 14, "   Sound");
  gfx::drawText(18, 26, "1. All Sound");
  gfx::drawText(18, 38, "2. Music off");
  gfx::drawText(18, 50, "3. All off");
  // Back to the page, or later drawing would still go into the panel.
  gfx::drawToBuffer(nullptr);
  gfx::selectFont(gfx::kOpaqueText);
}

// The lifter buffers and the two titles of the menu picture.
void prepareMenuPictures() {
  ResidentBuffers& b = residentBuffers;
  createOrFail(b.lifterDown, 64, 64);
  createOrFail(b.lifterUp, 72, 72);
  createOrFail(b.keyboardTitle, 146, 26);
  // Both titles are copied out before the white rectangle below covers their place on the page;
  // columns 26 to 171 and rows 127 to 152 make 146 x 26.
  gfx::pageToBuffer(26, 127, 171, 152, page::kMenuPicture, b.keyboardTitle, 0, 0);
  createOrFail(b.difficultyTitle, 146, 26);
  gfx::pageToBuffer(26, 94, 171, 119, page::kMenuPicture, b.difficultyTitle, 0, 0);
  gfx::setActivePage(page::kMenuPicture);
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::drawRect(20, 94, 175, 152, gfx::kFill);
  gfx::setBackColor(3);
  gfx::setActivePage(page::kDisplayB);
}

}  // namespace

// Leaves through dosExit rather than shutDown: loadResidentData calls it before any vector is
// saved or handler installed, so there is nothing to put back.
void reportMissingDisplay() {
  writeLine("Do not detect EGA video.");
  writeLine("If you are sure you DO have EGA start Lexiquest like this:");
  writeLine(episode().startCommand);
  if (saveDir[0] != '\0') pc::biosReadKey();
  pc::dosExec("\\menu.exe", "\\menu.exe");
  pc::dosExit(255);
}

void loadResidentData(StartPictures pictures) {
  if (gfx::verifyDisplay(gfx::kEgaDisplay) != 0) {
    if (!forceEga) reportMissingDisplay();
    gfx::setModeCheck(false);
  }
  ErrorText[0] = '\0';
  // Ahead of the install calls, so that the vector kept is the one found at start-up.
  saveStartupVectors();
  installTimer(kGameTimerDivisor);
  detectSpeech();
  installKeyboard();
  checkDataFiles();
  startFirstSong();
  // One above musicAvailable: 1 when that is 0, 2 when it is 1.
  GameSettings.soundMode = static_cast<int16_t>(GameSettings.musicAvailable + 1);

  // Before the title picture and everything loaded after it, which rely on the kit's work buffer
  // and the libraries.
  openLibraries();
  gfx::setDisplayMode(true);
  const bool shown = pictures == StartPictures::shown;
  if (shown) fadeInPicture(dataFile("7").c_str());

  // With the steps already done, the splashStep calls below draw nothing and the closing loop is
  // skipped.
  storyState = shown ? 0 : kStartPicturesDone;
  // Puts the last step 21 seconds back, so the first picture is due at the first call; from then
  // on splashStep sets the clock itself.
  stepClock = clockSeconds() - 21;
  allocateGrids();
  loadStaticSheet();
  cutHeroSprites();

  showPicture("key.lq", 16, 152, page::kStaticSheet);
  splashStep(storyState);
  showPicture("help.lq", 0, 0, page::kHelpPicture);
  splashStep(storyState);
  showPicture("menu.lq", 0, 0, page::kMenuPicture);
  composeSoundPanel();
  prepareMenuPictures();

  // fadeInPicture left the title picture's colours in gamePalette; the static sheet's replace
  // them.
  gfx::readLibraryPalette(mainLibrary, "static.lq", gamePalette);
  gfx::setPalette(gamePalette);
  // The pictures come on whole seconds of the clock, or at a key.
  while (storyState < 3) {
    // Three pictures have come when the loop ends; the fourth is left to what follows.
    splashStep(storyState);
    waitForNextSecond();
  }
}

void startUp() {
  loadResidentData();
  // The wait for the next picture starts over here instead of counting the end of loading.
  stepClock = clockSeconds();
  storyState = selectPlayer(1, storyState);
  storyStep();
  // The story may have changed the visible page, so drawnPage is matched to it before the level
  // starts.
  drawnPage = static_cast<int16_t>(gfx::shownPage());
  startLevel();
  // A player who comes back waits for the closing picture too: loading no
  // longer takes the seconds that used to bring it.
  storyToItsEnd();
  if (storyState == 5) readKey();

  mainMenu();
  gfx::clearPage(7, gfx::shownPage());
  showTitleCard();
  startUpDone = true;
}
