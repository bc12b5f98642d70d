/*
 * Shows small screens over the page on display and holds the game until a key answers. The quit
 * prompt draws to the active page, so it borrows that setting through OnShownPage; the two picture
 * overlays name their target page in the copy and need no switch.
 */
#include "world/overlays.h"

#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "levels/spoken_words.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/pages.h"

// before_ is read in the initialiser list, ahead of the switch in the body.
OnShownPage::OnShownPage() : page(gfx::shownPage()), before_(gfx::activePage()) { gfx::setActivePage(page); }

OnShownPage::~OnShownPage() { gfx::setActivePage(before_); }

namespace {

// Page 6: the key help on the left, the level's word list on the right.

// The key that ends the wait keeps its own flags: the game loop sees them.
void waitForNextPress() {
  // Cleared first, so that the press that opened the overlay does not also close it.
  ActionFlags.lastWasPress = 0;
  while (!ActionFlags.lastWasPress) pc::waitForKeyboard();
}

}  // namespace

int16_t quitPrompt() {
  const OnShownPage shown;
  gfx::setFillStyle(gfx::kSolid, 11);
  gfx::setBackColor(11);
  gfx::setColor(0);
  gfx::drawRect(60, 58, 256, 84, gfx::kOutlineAndFill);
  gfx::drawText(88, 62, "Press 'Q' to quit");
  gfx::drawText(64, 72, "'ESC' to return to game");
  clearLatched(ActionFlags.quit);
  while (!ActionFlags.escape && !ActionFlags.quit) pc::waitForKeyboard();
  // Q wins if both flags are set.
  const int16_t answer = ActionFlags.quit ? 1 : 0;
  // Repeats until both flags read clear, so the answer does not reach the game loop as a new
  // request.
  do {
    clearLatched(ActionFlags.quit);
    clearLatched(ActionFlags.escape);
  } while (ActionFlags.quit || ActionFlags.escape);
  return answer;
}

void helpOverlay() {
  silenceSpeaker();
  gfx::copyRect(0, 0, 167, 175, page::kHelpPicture, 72, 16, gfx::shownPage());
  clearLatched(ActionFlags.help);
  waitForNextPress();
}

void wordsOverlay() {
  silenceSpeaker();
  gfx::copyRect(192, 0, 319, 191, page::kHelpPicture, 192, 0, gfx::shownPage());
  speakWordList(wordActive != 0, activeWord);
  clearLatched(ActionFlags.words);
  waitForNextPress();
}
