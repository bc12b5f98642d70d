#include "menus/main_menu.h"

#include <array>
#include <cstring>
#include <string>

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "menus/demo_cycle.h"
#include "menus/difficulty_screen.h"
#include "menus/high_scores.h"
#include "menus/info_pages.h"
#include "menus/joystick_screen.h"
#include "menus/menu_background.h"
#include "menus/players.h"
#include "menus/redefine_keys.h"
#include "menus/story.h"
#include "platform/inspect.h"
#include "records/action_flags.h"
#include "records/level_state.h"
#include "records/play_state.h"
#include "records/story_clock.h"
#include "shell/shutdown.h"
#include "world/overlays.h"

int16_t menuCursor = 0;

namespace {

enum Item : int16_t {
  kPlay,
  kInstructions,
  kDifficulty,
  kKeyboard,
  kJoystick,
  kStory,
  kOrdering,
  kBbs,
  kAbout,
  kHighScore,
  kNewPlayer,
  kRunDemo,
  kQuit,
  kItemCount
};

constexpr int16_t kLastStoryPicture = 5;               // storyState with all five pictures seen
constexpr char kFirstLabel[] = "Play game          ";  // the spaces cover a longer label once drawn
char playLabel[20] = "Play game          ";

constexpr std::array<const char*, kItemCount> kLabels = {
    playLabel,      "Instructions",   "Difficulty", "Keyboard Redefine", "Joystick", "Story", "Ordering",
    "Call our BBS", "About the game", "High score", "New player",        "Run demo", "Quit"};

// The item of a hot key (letters come upper case), or -1.
int hotKeyItem(int16_t key) {
  switch (key) {
    case keycode::kEscape:
    case 'B':
    case 'P':
      return kPlay;
    case 'I':
      return kInstructions;
    case 'D':
      return kDifficulty;
    case 'K':
      return kKeyboard;
    case 'J':
      return kJoystick;
    case 'S':
      return kStory;
    case 'O':
      return kOrdering;
    case 'C':
      return kBbs;
    case 'A':
      return kAbout;
    case 'H':
      return kHighScore;
    case 'N':
      return kNewPlayer;
    case 'R':
      return kRunDemo;
    case 'Q':
      return kQuit;
    default:
      return -1;
  }
}

void drawMark(int16_t item, const char* mark) { gfx::drawText(74, 40 + 10 * item, mark); }

void drawMenu() {
  const int page = hiddenPage();
  drawMenuBackground();
  for (int i = 0; i < kItemCount; ++i) gfx::drawText(86, 40 + 10 * i, kLabels[i]);
  gfx::setColor(4);
  drawMark(menuCursor, "*");
  gfx::showPage(page);
  ActionFlags.anyKey = 0;
}

// Keys until one selects an item; the mark follows the cursor after every key.
int16_t chooseItem() {
  for (;;) {
    ActionFlags.escape = 0;
    ActionFlags.quit = 0;
    const int16_t key = readKey();
    const int16_t before = menuCursor;
    bool chosen = false;
    if (const int item = hotKeyItem(key); item >= 0) {
      menuCursor = static_cast<int16_t>(item);
      chosen = true;
    } else if (key == keycode::kUp) {
      menuCursor = static_cast<int16_t>(menuCursor == 0 ? kItemCount - 1 : menuCursor - 1);
    } else if (key == keycode::kDown) {
      menuCursor = static_cast<int16_t>(menuCursor == kItemCount - 1 ? 0 : menuCursor + 1);
    } else if (key == keycode::kEnter) {
      chosen = true;
    }
    drawMark(before, " ");
    drawMark(menuCursor, "*");
    if (chosen) return menuCursor;
  }
}

void fillShownPage(int colour) { gfx::clearPage(colour, gfx::shownPage()); }

void instructions() {
  fillShownPage(11);
  helpOverlay();
  ActionFlags.anyKey = 0;  // the key that closed the help does not turn the first page too
  gfx::setBackColor(11);
  fillShownPage(11);
  if (!ActionFlags.escape) showPageSet(PageSet::instructions);
  fillShownPage(11);
}

// The story from its first picture, a key for each.
void story() {
  const int menuPage = gfx::shownPage();
  storyState = 0;
  storyToItsEnd();
  if (storyState == kLastStoryPicture) readKey();  // Esc ends it without this wait
  gfx::clearPage(11, menuPage);
  gfx::showPage(menuPage);
}

void newPlayer() {
  savePlayer();
  storyState = selectPlayer(0, storyState);
  // A player who comes back sees his score and level until the closing
  // picture, as at start-up; the figure loads too fast to show them now.
  if (storyState == kStoryOfReturningPlayer) storyToItsEnd();
  loadedLevel = -1;  // the new player's level is read afresh
  levelStartRequest = 1;
  std::strcpy(playLabel, "Play game");
}

void informationPages(PageSet set) {
  showPageSet(set);
  fillShownPage(11);
}

void runItem(int16_t item) {
  switch (item) {
    case kInstructions:
      instructions();
      break;
    case kDifficulty:
      difficultyScreen();
      break;
    case kKeyboard:
      redefineKeys();
      break;
    case kJoystick:
      joystickScreen();
      break;
    case kStory:
      story();
      break;
    case kOrdering:
      informationPages(PageSet::ordering);
      break;
    case kBbs:
      informationPages(PageSet::bbs);
      break;
    case kAbout:
      informationPages(PageSet::about);
      break;
    case kHighScore:
      showHighScores();
      break;
    case kNewPlayer:
      newPlayer();
      break;
    case kRunDemo:
      demoCycle();
      break;
    case kQuit:
      if (quitPrompt()) shutDown();
      break;
    default:
      break;
  }
}

}  // namespace

void mainMenu() {
  const int activeBefore = gfx::activePage();
  for (;;) {
    drawMenu();
    const int16_t item = chooseItem();
    if (item == kPlay) break;
    runItem(item);
  }
  std::strcpy(playLabel, "Back to game");
  // Esc, the hot key that came back, is held yet: the game loop would open
  // the menu again at once.
  ActionFlags.escape = 0;
  gfx::setActivePage(activeBefore);
}

const char* playItemLabel() { return playLabel; }

void resetMainMenu() {
  menuCursor = 0;
  std::memcpy(playLabel, kFirstLabel, sizeof kFirstLabel);
}

void inspectMainMenu() {
  pc::inspectNumber("menuCursor", &menuCursor);
  pc::inspectText("menuPlayLabel", [] { return std::string(playLabel); });
}
