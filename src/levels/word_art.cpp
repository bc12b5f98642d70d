/*
 * Builds the pictures and labelled boxes of the seven words on the word art page, then copies the
 * first picture and the box of each onto the help picture. It reads WordSlots, so the words must
 * be in place before loadWordArt runs.
 */
#include "levels/word_art.h"

#include <cstring>
#include <string>

#include "kits/graphics/graphics.h"
#include "levels/picture_or_stop.h"
#include "levels/words.h"
#include "records/episode.h"
#include "records/pages.h"
#include "records/resident.h"

namespace {

struct Box {
  int x1, y1, x2, y2;
};

// Two columns, of four boxes and of three.
Box wordBox(int i) {
  // Even words go left and odd ones right, a new row every 18 pixels: word 5 gets x 240, y 36.
  const int x1 = i % 2 == 0 ? 168 : 240, y1 = 18 * (i / 2);
  return {x1, y1, x1 + 71, y1 + 17};
}

void drawWordBox(int i) {
  const Box box = wordBox(i);
  const char* word = WordSlots[i].data();
  gfx::setActivePage(page::kWordArt);
  gfx::setLineStyle(gfx::kSolid, 1);
  gfx::drawRect(box.x1, box.y1, box.x2, box.y2, gfx::kOutlineAndFill);
  gfx::drawLine(box.x1, box.y2 - 1, box.x2, box.y2 - 1);
  gfx::drawLine(box.x1 + 1, box.y1, box.x1 + 1, box.y2);
  // Each letter short of seven moves the text 4 pixels right, so a three-letter word starts 20
  // pixels into its box.
  gfx::drawText(box.x1 + 4 + 4 * (kWordLetters - static_cast<int>(std::strlen(word))), box.y1 + 4, word);
}

}  // namespace

void loadWordArt() {
  const std::string suffix = std::string(".") + episode().prefix;  // the pictures carry the prefix
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::setColor(0);
  gfx::setBackColor(15);
  for (int i = 0; i < kWordCount; ++i) {
    const std::string word = WordSlots[i].data();
    showPictureOrStop(pictureLibrary, (word + suffix).c_str(), 24 * i, 0, page::kWordArt);
    const std::string second = word.substr(0, kWordLetters) + "2" + suffix;
    // Without a second picture the first is copied into its place, so both are there for play.
    if (stopIfDamaged(gfx::showLibraryPicture(pictureLibrary, second.c_str(), 24 * i, 24, page::kWordArt),
                      second.c_str()) != 0)
      gfx::copyRect(24 * i, 0, 24 * i + 23, 23, page::kWordArt, 24 * i, 24, page::kWordArt);
    drawWordBox(i);
  }
  // Needs the finished boxes from the loop above; word 2 lands at y 59, its box at y 62.
  for (int i = 0; i < kWordCount; ++i) {
    const Box box = wordBox(i);
    gfx::copyRect(24 * i, 0, 24 * i + 23, 23, page::kWordArt, 287, 26 * i + 7, page::kHelpPicture);
    gfx::copyRect(box.x1, box.y1, box.x2, box.y2, page::kWordArt, 200, 26 * i + 10, page::kHelpPicture);
  }
}
