/*
 * Chooses the secret word and lays it out in three places: images in a strip on the background
 * page, marks in CellGrid and text on the status page. One index ties them together: letter i
 * belongs to LetterSpots[i], its image lies at x = 16 * i, and its cell holds kFirstLetterCell +
 * i. The words, the letter spots and the letter images must be loaded before placeSecretWord runs.
 */
#include "levels/secret_word.h"

#include <cstring>

#include "kits/graphics/graphics.h"
#include "levels/words.h"
#include "platform/inspect.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/random_numbers.h"
#include "records/resident.h"

int16_t secretWord = 0;
int16_t secretLength = 0;
int16_t lettersCollected = 0;
int16_t secretWordX = 160;

namespace {

constexpr int kBlankX = 128;  // the blank square beside the letter images
constexpr int kHard = 2;

// The letter's 16x16 glyph from the letter sheet, mask then picture.
void putLetter(int spot, char letter) {
  if (letter < 'a' || letter > 'z') return;  // the sheet holds a to z only
  const int k = letter - 'a';
  // The sheet has nine glyphs to a row: k is letter 10, so its glyph lies at (16, 16).
  const int gx = 16 * (k % 9), gy = 16 * (k / 9);
  ResidentBuffers& b = residentBuffers;
  // Mask and picture share one work buffer, so the mask must be put on the page before the picture
  // is fetched.
  gfx::bufferToBuffer(b.letterMask, gx, gy, gx + 15, gy + 15, b.letterWork, 0, 0, 0);
  gfx::putImage(b.letterWork, 1, 16 * spot, 0, page::kBackground);
  gfx::bufferToBuffer(b.letterSheet, gx, gy, gx + 15, gy + 15, b.letterWork, 0, 0, 0);
  gfx::putImage(b.letterWork, 2, 16 * spot, 0, page::kBackground);
}

}  // namespace

void copySpotBackground(int spot) {
  const TileSpot& tile = LetterSpots[spot];
  const int x = tileSheetX(tile.column, tile.row), y = tileSheetY(tile.column, tile.row);
  // A negative sheet x marks a tile without an image, which gets the blank square instead.
  if (x >= 0)
    gfx::copyRect(x, y, x + 15, y + 15, page::kTileSheet, 16 * spot, 0, page::kBackground);
  else
    gfx::copyRect(kBlankX, 0, kBlankX + 15, 15, page::kBackground, 16 * spot, 0, page::kBackground);
}

void placeSecretWord() {
  // The demo takes word 2 and draws no random number for it.
  secretWord = static_cast<int16_t>(demoMode ? 2 : random(7));
  lettersCollected = 0;
  const char* word = WordSlots[secretWord].data();
  secretLength = static_cast<int16_t>(std::strlen(word));

  gfx::setActivePage(page::kBackground);
  gfx::setFillStyle(gfx::kSolid, backgroundColour);
  // Must be filled before the loop, as copySpotBackground copies from this square.
  gfx::drawRect(kBlankX, 0, kBlankX + 15, 15, gfx::kFill);
  for (int i = 0; i < kLetterSpotCount; ++i) {
    // The background goes down first for the glyph to be drawn over; spots past the word's end
    // keep it plain.
    copySpotBackground(i);
    const TileSpot& tile = LetterSpots[i];
    if (i < secretLength) {
      putLetter(i, word[i]);
      // Only the upper left of the tile's four cells is marked: tile (6, 4) marks cell (12, 8).
      setCellCode(2 * tile.column, 2 * tile.row, static_cast<uint8_t>(kFirstLetterCell + i));
    } else {
      setCellCode(2 * tile.column, 2 * tile.row, kEmptyCell);
    }
  }

  // Puts back the stored bottom line, wiping off the word written there before.
  gfx::bufferToPage(residentBuffers.statusLine, 0, 0, 0, 184, 319, 199, page::kStaticSheet);
  secretWordX = static_cast<int16_t>(160 - 4 * secretLength);
  if (GameSettings.difficulty != kHard) {
    gfx::setActivePage(page::kStaticSheet);
    gfx::setColor(11);
    gfx::selectFont(gfx::kTransparentText);
    gfx::drawText(secretWordX, 188, word);
    // drawScore selects no font itself, so the opaque one has to be back in force.
    gfx::selectFont(gfx::kOpaqueText);
  }
}

void resetSecretWord() {
  secretWord = secretLength = lettersCollected = 0;
  secretWordX = 160;
}

void inspectSecretWord() {
  pc::inspectNumber("secretWord", &secretWord);
  pc::inspectNumber("secretLength", &secretLength);
  pc::inspectNumber("lettersCollected", &lettersCollected);
  pc::inspectNumber("secretWordX", &secretWordX);
}
