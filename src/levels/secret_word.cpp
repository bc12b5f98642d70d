#include "levels/secret_word.h"

#include <cstring>

#include "kits/graphics/graphics.h"
#include "levels/level_grids.h"
#include "levels/level_state.h"
#include "levels/level_tables.h"
#include "levels/words.h"
#include "menus/game_settings.h"
#include "play/demo_mode.h"
#include "play/random_numbers.h"
#include "shell/resident.h"

int16_t secretWord = 0;
int16_t secretLength = 0;
int16_t lettersCollected = 0;
int16_t secretWordX = 160;

namespace {

constexpr int kStripPage = 2;
constexpr int kBlankX = 128;  // the blank square beside the letter images
constexpr int kHard = 2;

// The letter's 16x16 glyph from the letter sheet, mask then picture.
void putLetter(int spot, char letter) {
  if (letter < 'a' || letter > 'z') return;  // the sheet holds a to z only
  const int k = letter - 'a';
  const int gx = 16 * (k % 9), gy = 16 * (k / 9);
  ResidentBuffers& b = residentBuffers;
  gfx::bufferToBuffer(b.letterMask, gx, gy, gx + 15, gy + 15, b.letterWork, 0, 0, 0);
  gfx::putImage(b.letterWork, 1, 16 * spot, 0, kStripPage);
  gfx::bufferToBuffer(b.letterSheet, gx, gy, gx + 15, gy + 15, b.letterWork, 0, 0, 0);
  gfx::putImage(b.letterWork, 2, 16 * spot, 0, kStripPage);
}

}  // namespace

void copySpotBackground(int spot) {
  const TileSpot& tile = LetterSpots[spot];
  const int x = tileSheetX(tile.column, tile.row), y = tileSheetY(tile.column, tile.row);
  if (x >= 0)
    gfx::copyRect(x, y, x + 15, y + 15, 3, 16 * spot, 0, kStripPage);
  else
    gfx::copyRect(kBlankX, 0, kBlankX + 15, 15, kStripPage, 16 * spot, 0, kStripPage);
}

void placeSecretWord() {
  secretWord = static_cast<int16_t>(demoMode ? 2 : random(7));
  lettersCollected = 0;
  const char* word = WordSlots[secretWord].data();
  secretLength = static_cast<int16_t>(std::strlen(word));

  gfx::setActivePage(kStripPage);
  gfx::setFillStyle(gfx::kSolid, backgroundColour);
  gfx::drawRect(kBlankX, 0, kBlankX + 15, 15, gfx::kFill);
  for (int i = 0; i < kLetterSpotCount; ++i) {
    copySpotBackground(i);
    const TileSpot& tile = LetterSpots[i];
    if (i < secretLength) {
      putLetter(i, word[i]);
      setCellCode(2 * tile.column, 2 * tile.row, static_cast<uint8_t>(kFirstLetterCell + i));
    } else {
      setCellCode(2 * tile.column, 2 * tile.row, kEmptyCell);
    }
  }

  gfx::bufferToPage(residentBuffers.statusLine, 0, 0, 0, 184, 319, 199, 5);
  secretWordX = static_cast<int16_t>(160 - 4 * secretLength);
  if (GameSettings.difficulty != kHard) {
    gfx::setActivePage(5);
    gfx::setColor(11);
    gfx::selectFont(gfx::kTransparentText);
    gfx::drawText(secretWordX, 188, word);
    gfx::selectFont(gfx::kOpaqueText);
  }
}

void resetSecretWord() {
  secretWord = secretLength = lettersCollected = 0;
  secretWordX = 160;
}
