/*
 * Looks at the cells around the hero and acts on the frames and items there. With no word waiting,
 * a touched frame reveals one; with a word waiting, the next other frame is the answer, and it
 * either matches or brings a Murkle. wordActive picks the handler, while revealedFrame and
 * lastFrame keep one long touch from counting twice. A frame ends the scan, but items go through
 * takeItem and the scan continues.
 */
#include "levels/touch_frames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/spoken_words.h"
#include "levels/words.h"
#include "platform/inspect.h"
#include "records/demo_mode.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "world/murkles.h"
#include "world/slime.h"

// With pictureShift at 0, a shift of 1 makes frame c ask for word c + 1 while showing the picture
// of word c, so a frame is not its own answer.
int16_t questionShift = 1;
int16_t matchCount = 0;
int16_t celebrate = 0;
int16_t booksCollected = 0;

namespace {

constexpr int kBlankX = 128;  // page 2's blank square in the background colour
constexpr int kBookWordShows = 20;

// There is a single popup, so a second award in the same touch replaces the first one's text,
// though both add to the score. The text is cut to three characters, and the popup sits two cells
// above the place of the award.
void award(int16_t points, const char* text, int column, int row, int16_t kind) {
  score += points;
  std::snprintf(ScorePopup.text, sizeof ScorePopup.text, "%s", text);
  ScorePopup.column = static_cast<int16_t>(column);
  ScorePopup.row = static_cast<int16_t>(row - 2);
  ScorePopup.framesLeft = 20;
  drawScore();
  ScorePopup.kind = kind;
}

void awardOf(Award which, int column, int row, int16_t kind = 0) {
  award(PointValues[which].points, PointValues[which].text, column, row, kind);
}

void clearWordArea() {
  gfx::setActivePage(page::kStaticSheet);
  gfx::setFillStyle(gfx::kSolid, 3);
  gfx::drawRect(60, 4, 126, 14, gfx::kFill);
}

// The secret word on the bottom line: all of it in colour 11 when asked,
// then the letters taken so far over it in colour 14.
void writeSecretWord(bool whole) {
  char taken[sizeof(WordSlot)] = {};
  const char* word = WordSlots[secretWord].data();
  // Copies only the letters taken; the zeroed rest of the array ends the string. Both texts start
  // at secretWordX, so the taken letters land exactly on their places in the whole word.
  std::memcpy(taken, word, static_cast<std::size_t>(std::clamp<int>(lettersCollected, 0, kWordLetters)));
  gfx::setActivePage(page::kStaticSheet);
  gfx::selectFont(gfx::kTransparentText);
  if (whole) {
    gfx::setColor(11);
    gfx::drawText(secretWordX, 188, word);
  }
  gfx::setColor(14);
  gfx::drawText(secretWordX, 188, taken);
  gfx::selectFont(gfx::kOpaqueText);
}

// A book's or bucket's tile gets back the square under it; without a
// backdrop the background page shows it at once.
void restoreTile(const ItemSpot& spot) {
  setTileSheet(spot.column, spot.row, spot.sheetX, spot.sheetY);
  // With a backdrop picture only the tile's sheet position changes here, and nothing is copied to
  // the background page.
  if (dropPicture != 0) return;
  // scrollX counts cells: whole tiles come off the column, and an odd cell moves the picture 8
  // pixels more. Column 10 with scrollX 5 gives 16 * 8 + 16 - 8 = 136.
  const int x = 16 * (spot.column - scrollX / 2) + 16 - 8 * (scrollX % 2);
  const int y = 16 * (spot.row - scrollY / 2) + 32 - 8 * (scrollY % 2);
  if (spot.sheetX >= 0)
    gfx::copyRect(spot.sheetX, spot.sheetY, spot.sheetX + 15, spot.sheetY + 15, page::kTileSheet, x, y,
                  page::kBackground);
  else
    gfx::copyRect(kBlankX, 0, kBlankX + 15, 15, page::kBackground, x, y, page::kBackground);
}

// Gives false when the letter already paid its way.
bool takeLetter(int spot, int row, int column) {
  copySpotBackground(spot);
  const char* word = WordSlots[secretWord].data();
  // Compares letters, not spots, so either of two equal letters will do when that letter is due. A
  // letter taken out of turn leaves the count alone, though takeItem has already emptied its cell.
  bool next = lettersCollected < secretLength && word[spot] == word[lettersCollected];
  if (next) ++lettersCollected;
  const bool complete = next && lettersCollected == secretLength;
  if (complete) {
    startEffect(secretWordEffect);
    awardOf(kSecretWordAward, column, row);
    fillSlime();
    drawSlimeMeter();
  }
  writeSecretWord(false);
  return !complete;
}

// Gives false for the last book, whose bonus stands in place of the item points. The twentieth
// book writes out the whole secret word, on Hard as well, where placeSecretWord leaves it off.
bool takeBook(int book, int row, int column) {
  restoreTile(BookSpots[book]);
  ++booksCollected;
  if (booksCollected == kBookWordShows) writeSecretWord(true);
  if (booksCollected != bookCount) return true;
  awardOf(kBonusAward, column, row, 1);
  return false;
}

void takeBucket(int bucket) {
  restoreTile(BucketSpots[bucket]);
  bucketRefill();
  drawSlimeMeter();
}

void bornMurkle(int column, int row) {
  murkleAppears(column, row);
  startEffect(murkleEffect);
}

void matchPicture(int column, int row) {
  startEffect(successEffect);
  awardOf(kMatchAward, column, row);
  const int a = activeWord;
  speakWord(a);
  // Must come before matchCount goes up, as the count is the slot: the third match, with
  // matchCount 2, lands at x = 144 + 46 = 190.
  gfx::copyRect(24 * a, 0, 24 * a + 23, 23, page::kWordArt, 144 + 23 * matchCount, 5, page::kStaticSheet);
  wordBarSlot[a] = matchCount;
  ++matchCount;
  if (matchCount == kFrameCount) {
    // The bonus comes on top of the match award, so a faultless last match adds 520 points.
    if (wrongCount == 0) awardOf(kBonusAward, column, row, 3);
    exitState = 1;
    celebrate = 1;
  }
  // The frame just bumped may be the last hidden one.
  if (matchCount == kFrameCount - 1) lastFrame.column = -1;
}

void wrongPicture(int column, int row) {
  ++wrongCount;
  if (revealedFrame.column >= 0) {
    // Takes off what touchWithoutWord added, so 10 becomes 3 again and the frame can reveal its
    // word once more. After a match the raised code stays, and that frame reveals nothing further.
    const uint8_t code = cellCode(revealedFrame.column, revealedFrame.row);
    setCellCode(revealedFrame.column, revealedFrame.row, static_cast<uint8_t>(code % kFrameCodes));
  }
  bornMurkle(column, row);
}

// A teacher's list of fewer than seven words says a word twice in a level:
// either of its pictures is its match.
bool matchesActiveWord(int pictureWord) {
  const char* word = WordSlots[activeWord].data();
  // The test for an empty word keeps two empty slots from counting as the same word.
  return pictureWord == activeWord || (word[0] != '\0' && std::strcmp(WordSlots[pictureWord].data(), word) == 0);
}

// Gives true when the scan stops here.
bool touchWithWord(int column, int row, uint8_t code) {
  // Codes 0 to 6 are frames not yet asked and 7 to 13 are revealed ones; both kinds can be the
  // answer here.
  if (code >= 2 * kFrameCodes) {
    // The window reaches one column left of the hero for frames, but items are taken only from his
    // own column onwards.
    if (column >= heroCol && code > kHighestFileCode) takeItem(row, column);
    return false;
  }
  const FrameCell here{static_cast<int16_t>(column), static_cast<int16_t>(row)};
  // Still at the frame that revealed the word: the scan stops without judging an answer.
  if (here == revealedFrame) return true;
  lastFrame = here;
  clearWordArea();
  // A raised code shows the same picture as before, because the added 7 drops out of the
  // remainder.
  if (matchesActiveWord((code + pictureShift) % kFrameCodes))
    matchPicture(column, row);
  else
    wrongPicture(column, row);
  // Right or wrong, the word is used up. revealedFrame is cleared only now because wrongPicture
  // needs it to find the frame.
  wordActive = 0;
  revealedFrame.column = -1;
  return true;
}

bool touchWithoutWord(int column, int row, uint8_t code) {
  if (code >= kFrameCodes) {
    if (column >= heroCol && code > kHighestFileCode) takeItem(row, column);
    return false;
  }
  const FrameCell here{static_cast<int16_t>(column), static_cast<int16_t>(row)};
  // The frame touched last stays quiet until another is touched; otherwise the one just answered
  // would reveal its own word at the next scan.
  if (here == lastFrame) return true;
  wordActive = 1;
  revealedFrame = lastFrame = here;
  // Code 5 with questionShift 3 asks for word 8 mod 7 = 1.
  activeWord = static_cast<int16_t>((code + questionShift) % kFrameCodes);
  // Raising the code marks the frame as revealed, and this handler passes over it from then on.
  setCellCode(column, row, static_cast<uint8_t>(code + kFrameCodes));
  startEffect(questionMarkEffect);
  speakWord(activeWord);
  const char* word = WordSlots[activeWord].data();
  gfx::setActivePage(page::kStaticSheet);
  gfx::setColor(15);
  gfx::setBackColor(3);
  // Centred on x 91: a seven-letter word starts at 63, inside the 60 to 126 box that clearWordArea
  // wipes.
  gfx::drawText(91 - 4 * static_cast<int>(std::strlen(word)), 5, word);
  return true;
}

}  // namespace

// For a hero well inside the level at column 10, row 8, this gives rows 3 to 8 and columns 9 to
// 13. Near an edge it is clipped to the level and the grid, so the scan reads no cell outside
// them.
TouchWindow touchWindow(int column, int row) {
  TouchWindow window;
  window.firstRow = std::max(row - 5, 0);
  window.lastRow = std::min(row, std::min<int>(levelHeight - 1, kGridCellRows) - 1);
  window.firstColumn = std::max(column - 1, 0);
  window.lastColumn = std::min(column + 3, std::min<int>(levelWidth - 1, kGridCellColumns) - 1);
  window.firstItemColumn = std::max(column, 0);
  return window;
}

void touchFrames() {
  gfx::setFillStyle(gfx::kSolid, 3);
  const TouchWindow window = touchWindow(heroCol, heroRow);
  for (int row = window.firstRow; row <= window.lastRow; ++row)
    for (int column = window.firstColumn; column <= window.lastColumn; ++column) {
      const uint8_t code = cellCode(column, row);
      // Handlers that change wordActive also give true, so one scan cannot both reveal a word and
      // answer it.
      if (wordActive ? touchWithWord(column, row, code) : touchWithoutWord(column, row, code)) return;
    }
}

void takeItem(int row, int column) {
  const uint8_t code = cellCode(column, row);
  startEffect(successEffect);
  // The code is read before the cell is emptied, and emptying it keeps the item from being taken
  // twice.
  setCellCode(column, row, kEmptyCell);
  bool itemPoints = true;
  // The code alone tells what was taken: with 12 books, bucket 0 has kFirstBookCell + 12.
  // bookCount must therefore stay unchanged while the marks are in the grid. A bucket leaves
  // itemPoints set, so it earns the item award besides the slime.
  if (code >= kFirstLetterCell && code < kFirstLetterCell + kLetterSpotCount)
    itemPoints = takeLetter(code - kFirstLetterCell, row, column);
  else if (code >= kFirstBookCell && code < kFirstBookCell + bookCount)
    itemPoints = takeBook(code - kFirstBookCell, row, column);
  else if (code >= kFirstBookCell + bookCount && code < kFirstBookCell + bookCount + bucketCount)
    takeBucket(code - kFirstBookCell - bookCount);
  if (itemPoints) awardOf(kItemAward, column, row);
}

void resetTouchFrames() {
  questionShift = 1;
  matchCount = celebrate = booksCollected = 0;
}

void inspectTouchFrames() {
  pc::inspectNumber("questionShift", &questionShift);
  pc::inspectNumber("matchCount", &matchCount);
  pc::inspectNumber("celebrate", &celebrate);
  pc::inspectNumber("booksCollected", &booksCollected);
}
