/*
 * Lets the player move a star between three difficulties, stores the choice in GameSettings and
 * applies it. The menu is drawn on the hidden page and shown when complete; the key loop then
 * redraws the star alone.
 */
#include "menus/difficulty_screen.h"

#include <cstdint>

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "levels/difficulty.h"
#include "menus/menu_background.h"
#include "records/game_settings.h"
#include "records/resident.h"

namespace {

constexpr int16_t kEasy = 0, kHard = 2;

// The labels' spacing: difficulties 0, 1 and 2 put the mark at y 64, 76 and 88, level with their
// texts.
void drawMark(int16_t difficulty, const char* mark) { gfx::drawText(74, 64 + 12 * difficulty, mark); }

// The difficulty chosen, the one on entry after Esc.
int16_t chooseDifficulty(int16_t entry) {
  int16_t value = entry;
  for (;;) {
    const int16_t key = readKey();
    const int16_t before = value;
    bool closed = true;
    switch (key) {
      case 'E':
        value = 0;
        break;
      case 'M':
        value = 1;
        break;
      case 'H':
        value = 2;
        break;
      case keycode::kEscape:
        value = entry;
        break;
      case keycode::kEnter:
        break;
      case keycode::kUp:
        if (value > kEasy) --value;
        closed = false;
        break;
      case keycode::kDown:
        if (value < kHard) ++value;
        closed = false;
        break;
      default:
        closed = false;
        break;
    }
    // The old mark goes first: when the value has not changed, both calls hit the same spot and
    // the star must be the one left.
    drawMark(before, " ");
    drawMark(value, "*");
    if (closed) return value;
  }
}

}  // namespace

void difficultyScreen() {
  const int page = hiddenPage();
  drawMenuBackground();
  gfx::bufferToPage(residentBuffers.difficultyTitle, 0, 0, 80, 10, 227, 36, page);
  gfx::drawText(86, 64, "Easy (ages 4-7)");
  gfx::drawText(86, 76, "Medium (ages 7-10)");
  gfx::drawText(86, 88, "Hard (ages 10 up)");
  gfx::setColor(4);
  const int16_t entry = GameSettings.difficulty;
  drawMark(entry, "*");
  gfx::showPage(page);
  // After Esc this stores the entry value again, and applyDifficulty still runs.
  GameSettings.difficulty = chooseDifficulty(entry);
  applyDifficulty();
}
