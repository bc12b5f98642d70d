/*
 * Shows a chosen set of text pages with pictures placed by table, one key a page. setOf pairs the
 * text with its picture list, and showPageSet walks the pages while showPage draws the frame, the
 * text and then the pictures listed for that page. The tables hold only positions and indexes: the
 * sprites and source pages must already be loaded when a set is shown.
 */
#include "menus/info_pages.h"

#include <array>
#include <span>

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "menus/page_set_text.h"
#include "records/pages.h"
#include "records/sprites.h"
#include "world/hero_sprites.h"
#include "world/sprite_put.h"

namespace {

// Selects which sprite array, or page copy, the index of a PagePicture refers to.
enum class Figure { pageArea, murkle, hero, pour, courier };

// One picture of a page: a sprite, or a rectangle of a page copied.
struct PagePicture {
  // The drawing loop counts from 0, so showPage compares this with p + 1.
  int page;  // of the set, from 1
  Figure figure;
  int index;  // Murkle kind, hero frame, pour image, courier frame, or the source page
  int x, y;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the source rectangle of a page area
};

// Takes the source rectangle before the target position, while the struct holds them the other way
// round; sprite rows leave the rectangle at zero because drawPicture does not use it.
constexpr PagePicture area(int page, int source, int x1, int y1, int x2, int y2, int x, int y) {
  return {page, Figure::pageArea, source, x, y, x1, y1, x2, y2};
}

// The word art rectangles repeat the layout of loadWordArt: word 0's box at 168, 0 and the first
// pictures 24 pixels apart. A change to that layout has to be made here too.
constexpr PagePicture kInstructionsPictures[] = {
    area(1, page::kStaticSheet, 208, 40, 231, 63, 268, 56),  // the question mark
    area(1, page::kWordArt, 168, 0, 239, 17, 186, 82),       // word 0's box
    area(1, page::kWordArt, 0, 0, 23, 23, 16, 108),          // word 0's first picture
    area(1, page::kWordArt, 24, 0, 47, 23, 240, 136),        // word 1's first picture
    {1, Figure::murkle, 3, 230, 146},
    area(2, page::kTileSheet, 304, 176, 319, 191, 20, 86),  // a book
    {2, Figure::murkle, 0, 38, 148},
    {2, Figure::murkle, 1, 104, 148},
    {2, Figure::murkle, 2, 170, 148},
    {2, Figure::murkle, 3, 236, 148},
    {3, Figure::hero, 21, 240, 20},
    {3, Figure::pour, 4, 24, 80},
    area(4, page::kTileSheet, 288, 176, 303, 191, 18, 16),  // a bucket
    area(4, page::kBackground, 0, 0, 15, 15, 156, 120),     // letter 0 of the secret word
};

// A page without a row, such as 4 or 6, shows its text alone.
constexpr PagePicture kOrderingPictures[] = {
    {1, Figure::hero, 11, 16, 156},   {2, Figure::hero, 21, 276, 85},   {3, Figure::murkle, 1, 16, 118},
    {3, Figure::murkle, 2, 272, 118}, {5, Figure::murkle, 0, 36, 148},  {5, Figure::murkle, 1, 102, 148},
    {5, Figure::murkle, 2, 168, 148}, {5, Figure::murkle, 3, 234, 148}, {7, Figure::courier, 0, 16, 70},
    {8, Figure::courier, 6, 16, 80},  {9, Figure::courier, 7, 16, 80},  {10, Figure::courier, 8, 16, 80},
};

constexpr PagePicture kAboutPictures[] = {{2, Figure::hero, 11, 16, 98}, {2, Figure::hero, 21, 276, 98}};

// Kind 2, for example, is drawn from tileSprites[8].
constexpr int kMurkleImagesPerKind = 4;  // walk image 0 of each kind

// Only refers to the text and the picture table, copying neither, so both must outlive it; the
// picture tables here are static.
struct SetOfPages {
  const PageSetText& text;
  std::span<const PagePicture> pictures;
};

SetOfPages setOf(PageSet set) {
  switch (set) {
    case PageSet::instructions:
      return {kInstructionsText, kInstructionsPictures};
    case PageSet::ordering:
      return {kOrderingText, kOrderingPictures};
    case PageSet::bbs:
      return {kBbsText, {}};
    case PageSet::about:
      return {kAboutText, kAboutPictures};
  }
  // Reached only by a value outside the four sets; it gives every path a result.
  return {kBbsText, {}};
}

void drawPicture(const PagePicture& picture, int page) {
  switch (picture.figure) {
    case Figure::pageArea:
      gfx::copyRect(picture.x1, picture.y1, picture.x2, picture.y2, picture.index, picture.x, picture.y, page);
      break;
    case Figure::murkle:
      // The four images of a kind lie together, so the kind is scaled to reach its first one.
      putSprite(tileSprites[kMurkleImagesPerKind * picture.index], picture.x, picture.y, page);
      break;
    case Figure::hero:
      putSprite(heroSprites[picture.index], picture.x, picture.y, page);
      break;
    case Figure::pour:
      putSprite(tallSprites[picture.index], picture.x, picture.y, page);
      break;
    case Figure::courier:
      putSprite(largeSprites[picture.index], picture.x, picture.y, page);
      break;
  }
}

// Draws page p (from 0) of the set; gives the key read after it.
int16_t showPage(const SetOfPages& set, int p, int page) {
  // The frame fills nearly the whole page and so wipes the page before; it has to precede text and
  // pictures.
  drawPageFrame();
  for (int n = 0; n < set.text.lines; ++n) gfx::drawText(set.text.x, 16 + set.text.step * n, set.text.line(p, n));
  // Pictures go on after the text, and so cover it where they overlap.
  for (const PagePicture& picture : set.pictures)
    if (picture.page == p + 1) drawPicture(picture, page);
  // The prompt has its own colour; 1 is put back for whatever is drawn next.
  gfx::setColor(4);
  gfx::drawText(48, 180, "Press any key to continue");
  gfx::setColor(1);
  return readKey();
}

}  // namespace

void drawPageFrame() {
  gfx::setColor(1);
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::drawRect(4, 4, 315, 195, gfx::kOutlineAndFill);
  gfx::setColor(1);
  // The text is drawn opaque, so its background must match the fill colour 15 or each letter would
  // stand in a box.
  gfx::setBackColor(15);
}

void showPageSet(PageSet which) {
  const SetOfPages set = setOf(which);
  const int page = gfx::shownPage();
  gfx::setActivePage(page);
  gfx::selectFont(gfx::kOpaqueText);
  // Any key but Esc turns the page, and after the last page it ends the set.
  for (int p = 0; p < set.text.pages; ++p)
    if (showPage(set, p, page) == keycode::kEscape) return;
}
