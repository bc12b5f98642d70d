// Pages, buffers and drawing: sprites by mask and picture, clipping at every
// page edge, overlapping copies, the mode check, shapes and text.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <vector>

#include "kit_fixture.h"
#include "platform/bios.h"
#include "platform/font/character_rom.h"

namespace {

using kittest::KitTest;
// Pages are read below as rows of W pixels, so (x, y) is at y * W + x.
constexpr int W = pc::kScreenWidth, H = pc::kScreenHeight;

class PagesAndBuffers : public KitTest {};

// A 24x32 sprite as start-up cuts it: picture with background 0, mask 15
// where the background shows and 0 under the picture.
struct Sprite {
  gfx::KitBuffer picture, mask;
  // Leaves a third of the pixels clear, shifted along from row to row: 0, 3, 6 in row 0, then 1,
  // 4, 7 in row 1. A copy that is off by a row or a column therefore doesn't match.
  static bool opaque(int x, int y) { return (x + 2 * y) % 3 != 0; }
  // Runs from 1 to 15 and never gives 0, so a picture pixel can't be taken for background: x + y =
  // 14 gives 15, and 15 starts again at 1.
  static uint8_t colour(int x, int y) { return static_cast<uint8_t>(1 + (x + y) % 15); }
  Sprite() {
    gfx::createBuffer(picture, 24, 32);
    gfx::createBuffer(mask, 24, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 24; ++x) {
        picture.pixels[y * 24 + x] = opaque(x, y) ? colour(x, y) : 0;
        // The mask is the picture's opposite: combined by AND, 15 keeps a four-bit page pixel and
        // 0 clears it, ready for the picture to be combined by OR.
        mask.pixels[y * 24 + x] = opaque(x, y) ? 0 : 15;
      }
  }
};

// Operation 1 is AND and 2 is OR, and the mask has to go first, or it would wipe the picture out
// again. At (-23, -31) just the sprite's last pixel (23, 31) lands, at page (0, 0), with colour 1
// + 54 % 15 = 10. The last four places are wholly off the page and must still return 0.
TEST_F(PagesAndBuffers, SpritesAreMaskAndThenPictureClippedAtEveryEdge) {
  const Sprite sprite;
  for (const auto& [sx, sy] : std::vector<std::pair<int, int>>{{100, 50},
                                                               {-10, 60},
                                                               {300, 60},
                                                               {100, -20},
                                                               {100, 180},
                                                               {-23, -31},
                                                               {319, 199},
                                                               {-24, 0},
                                                               {320, 10},
                                                               {10, 200},
                                                               {5, -32}}) {
    // Pages 2 and 4 are filled along with page 3, so that a row written past either end of page 3
    // shows up in a neighbour.
    for (int n = 2; n <= 4; ++n) fillPattern(n);
    ASSERT_EQ(gfx::putImage(sprite.mask, 1, sx, sy, 3), 0);
    ASSERT_EQ(gfx::putImage(sprite.picture, 2, sx, sy, 3), 0);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // The page pixel seen from the sprite's own corner; outside 0 to 23 by 0 to 31 the page
        // must keep its pattern.
        const int px = x - sx, py = y - sy;
        const bool on = px >= 0 && px < 24 && py >= 0 && py < 32 && Sprite::opaque(px, py);
        ASSERT_EQ(page(3)[y * W + x], on ? Sprite::colour(px, py) : pattern(x, y, 3))
            << "sprite at " << sx << "," << sy << " pixel " << x << "," << y;
        ASSERT_EQ(page(2)[y * W + x], pattern(x, y, 2)) << "page before";
        ASSERT_EQ(page(4)[y * W + x], pattern(x, y, 4)) << "page after";
      }
  }
}

TEST_F(PagesAndBuffers, CopyRectWithinAndBetweenPages) {
  // Both corners belong to the rectangle: 16 to 303 is 288 pixels wide.
  const struct {
    int x1, y1, x2, y2, from, x, y, to;
  } cases[] = {
      {16, 32, 303, 183, 0, 24, 32, 0},  // the play window scrolled one cell each way
      {16, 32, 303, 183, 0, 8, 32, 0},
      {16, 32, 303, 183, 0, 16, 40, 0},
      {16, 32, 303, 183, 0, 16, 24, 0},
      {16, 32, 303, 183, 0, 24, 40, 0},
      {16, 32, 303, 183, 0, 8, 24, 0},
      {16, 32, 303, 183, 0, 24, 24, 0},
      {16, 32, 303, 183, 2, 16, 32, 1},
      {0, 0, 319, 199, 5, 100, 50, 1},
      {-10, -10, 20, 20, 5, 50, 50, 1},
      {300, 190, 340, 230, 5, 0, 0, 1},
      {0, 0, 31, 39, 5, -16, -8, 1},
      {0, 0, 319, 199, 5, 0, 0, 5},
      {40, 40, 39, 60, 5, 0, 0, 1},  // inverted: nothing
      // Short rows, as tiles are, overlapping along their own rows and across rows.
      {100, 50, 123, 60, 0, 104, 50, 0},
      {100, 50, 115, 60, 0, 97, 50, 0},
      {100, 50, 106, 60, 0, 101, 50, 0},
      {100, 50, 111, 60, 0, 100, 47, 0},
      {100, 50, 131, 60, 0, 101, 53, 0},
      {100, 50, 100, 60, 0, 100, 49, 0},
  };
  for (const auto& c : cases) {
    for (int n = 0; n < pc::kPageCount; ++n) fillPattern(n);
    gfx::copyRect(c.x1, c.y1, c.x2, c.y2, c.from, c.x, c.y, c.to);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // Works back from each target pixel to the one it should come from. Copying from (16, 32)
        // to (24, 32), target (24, 32) takes (16, 32), while target (16, 32) would need (8, 32),
        // outside the rectangle, and stays. Cutting the source doesn't move the rest: from (-10,
        // -10) to (50, 50), source (0, 0) still lands at (60, 60).
        const int fx = x - c.x + c.x1, fy = y - c.y + c.y1;
        const bool copied = fx >= std::max(c.x1, 0) && fx <= std::min(c.x2, W - 1) && fy >= std::max(c.y1, 0) &&
                            fy <= std::min(c.y2, H - 1);
        // The pattern is computed afresh and not read from the page, so an overlapping copy that
        // reads pixels it has already overwritten fails here.
        ASSERT_EQ(page(c.to)[y * W + x], copied ? pattern(fx, fy, c.from) : pattern(x, y, c.to))
            << "copy " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " to " << c.x << "," << c.y << " pixel "
            << x << "," << y;
      }
    for (int n = 0; n < pc::kPageCount; ++n) {
      if (n == c.to) continue;
      ASSERT_EQ(page(n)[0], pattern(0, 0, n)) << "page " << n << " untouched";
    }
  }
}

// A view's tiles in one call leave the page as the same squares copied one
// by one would: inside the pages, cut at their edges, later squares over
// earlier ones, and within one page.
TEST_F(PagesAndBuffers, CopySquaresAsCopyRectCopiesThemOneByOne) {
  const struct {
    const char* name;
    int from, to;
    std::vector<gfx::SquareCopy> squares;
  } cases[] = {
      {"a row of tiles", 3, 1, {{0, 0, 16, 32}, {16, 0, 32, 32}, {304, 176, 48, 32}, {288, 176, 296, 168}}},
      {"half tiles at the edges", 3, 0, {{32, 16, -8, 40}, {48, 16, 312, 40}, {64, 16, 100, 192}, {80, 16, 20, -10}}},
      {"a later square over an earlier", 3, 2, {{0, 0, 100, 100}, {16, 16, 108, 104}}},
      {"outside the source", 3, 1, {{312, 190, 50, 50}, {-4, -4, 80, 80}}},
      {"within one page", 0, 0, {{100, 100, 104, 102}, {104, 102, 100, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 0; n < pc::kPageCount; ++n) fillPattern(n);
    // The reference result: copyRect in list order, where adding 15 gives a 16-pixel square
    // because the far corner is included.
    for (const gfx::SquareCopy& square : c.squares)
      gfx::copyRect(square.sx, square.sy, square.sx + 15, square.sy + 15, c.from, square.x, square.y, c.to);
    // Copied out, since the pages are filled again before copySquares runs from the same starting
    // contents.
    const std::vector<uint8_t> expected(page(c.to).begin(), page(c.to).end());
    for (int n = 0; n < pc::kPageCount; ++n) fillPattern(n);
    EXPECT_EQ(gfx::copySquares(c.squares.data(), static_cast<int>(c.squares.size()), c.from, c.to), 0);
    const std::vector<uint8_t> got(page(c.to).begin(), page(c.to).end());
    EXPECT_EQ(got, expected);
  }
  // The page numbers are checked even when there are no squares to copy.
  EXPECT_NE(gfx::copySquares(nullptr, 0, 9, 1), 0);  // no such page
}

TEST_F(PagesAndBuffers, BufferToBufferCombinesByOperation) {
  // With 0x0A and 0x06 the four operations give four different results, 0x0A, 0x02, 0x0E and 0x0C,
  // so none can pass for another.
  const struct {
    int operation;
    uint8_t want;
  } cases[] = {{0, 0x0A}, {1, 0x0A & 0x06}, {2, 0x0A | 0x06}, {3, 0x0A ^ 0x06}};
  for (const auto& c : cases) {
    gfx::KitBuffer from, to;
    gfx::createBuffer(from, 4, 4);
    gfx::createBuffer(to, 6, 6);
    gfx::clearBuffer(from, 0x0A);
    gfx::clearBuffer(to, 0x06);
    // Source columns 1 to 2 and rows 1 to 3 go to (4, 1), filling columns 4 to 5 and rows 1 to 3
    // of the larger buffer.
    ASSERT_EQ(gfx::bufferToBuffer(from, 1, 1, 2, 3, to, 4, 1, c.operation), 0);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        const bool inside = x >= 4 && x <= 5 && y >= 1 && y <= 3;
        ASSERT_EQ(to.pixels[y * 6 + x], inside ? c.want : 0x06)
            << "operation " << c.operation << " at " << x << "," << y;
      }
  }
  gfx::KitBuffer a, b;
  gfx::createBuffer(a, 2, 2);
  gfx::createBuffer(b, 2, 2);
  // Operations run from 0 to 3; 4 is refused.
  EXPECT_NE(gfx::bufferToBuffer(a, 0, 0, 1, 1, b, 0, 0, 4), 0);
}

TEST_F(PagesAndBuffers, CombiningAlongOneRowOfOneBufferReadsTheOldPixels) {
  gfx::KitBuffer row;
  gfx::createBuffer(row, 3000, 1);  // longer than any scratch a row might be combined through
  // One bit to a pixel, 1, 2, 4, 8 and round again, so a result shows which pixels went into it.
  for (int x = 0; x < 3000; ++x) row.pixels[x] = static_cast<uint8_t>(1 << (x % 4));
  const std::vector<uint8_t> before = row.pixels;
  // Combines the row by OR with itself one place to the right. Pixel 2 must be 4 | 2 = 6; if it
  // read the new pixel 1, already 2 | 1 = 3, it would be 7.
  ASSERT_EQ(gfx::bufferToBuffer(row, 0, 0, 2998, 0, row, 1, 0, 2), 0);
  for (int x = 1; x < 3000; ++x) ASSERT_EQ(row.pixels[x], before[x] | before[x - 1]) << x;
  EXPECT_EQ(row.pixels[0], before[0]);
}

TEST_F(PagesAndBuffers, PageToBufferAndBack) {
  fillPattern(2);
  gfx::KitBuffer buffer;
  ASSERT_EQ(gfx::createBuffer(buffer, 24, 32), 0);
  // Columns 10 to 33 and rows 20 to 51 are exactly the buffer's 24 by 32.
  ASSERT_EQ(gfx::pageToBuffer(10, 20, 33, 51, 2, buffer, 0, 0), 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(buffer.pixels[y * 24 + x], pattern(10 + x, 20 + y, 2));
  fillPattern(3);
  // The target corners set the size here, 20 by 26, which from (4, 6) ends on the buffer's last
  // pixel (23, 31). Page pixel (200, 100) thus holds what page 2 had at (14, 26).
  ASSERT_EQ(gfx::bufferToPage(buffer, 4, 6, 200, 100, 219, 125, 3), 0);
  // Looks five pixels or so beyond the rectangle on each side, to catch a copy that is too large.
  for (int y = 95; y < 130; ++y)
    for (int x = 195; x < 225; ++x) {
      const bool inside = x >= 200 && x <= 219 && y >= 100 && y <= 125;
      ASSERT_EQ(page(3)[y * W + x], inside ? pattern(10 + 4 + x - 200, 20 + 6 + y - 100, 2) : pattern(x, y, 3));
    }
  EXPECT_NE(gfx::pageToBuffer(0, 0, 10, 10, 8, buffer, 0, 0), 0) << "no page 8";
}

// With corners this far apart a width or an end point doesn't fit in an int, so each call must
// report failure and leave every page at 0, with no part drawn.
TEST_F(PagesAndBuffers, AbsurdCoordinatesAreRefusedAndDrawNothing) {
  for (int n = 0; n < pc::kPageCount; ++n) page(n).fill(0);
  gfx::KitBuffer sprite;
  gfx::createBuffer(sprite, 4, 4);
  gfx::clearBuffer(sprite, 5);
  EXPECT_NE(gfx::copyRect(INT_MIN, 0, INT_MAX, 10, 0, 0, 0, 1), 0);
  EXPECT_NE(gfx::copyRect(0, 0, 10, 10, 0, INT_MAX, INT_MIN, 1), 0);
  EXPECT_NE(gfx::putImage(sprite, 2, INT_MIN + 1, 0, 1), 0);
  EXPECT_NE(gfx::bufferToPage(sprite, INT_MAX, 0, 0, 0, 3, 3, 1), 0);
  EXPECT_NE(gfx::drawLine(0, 0, INT_MAX, 0), 0);  // and returns at once
  EXPECT_NE(gfx::drawRect(INT_MIN, 0, 5, 5, gfx::kFill), 0);
  EXPECT_NE(gfx::drawSquare(0, 0, INT_MAX, gfx::kFill), 0);
  // The start itself fits in an int, but the text's right end, 16 pixels on, doesn't.
  EXPECT_NE(gfx::drawText(INT_MAX - 3, 0, "ab"), 0);
  for (int n = 0; n < pc::kPageCount; ++n)
    for (uint8_t pixel : page(n)) ASSERT_EQ(pixel, 0) << "page " << n;
}

TEST_F(PagesAndBuffers, BuffersOfAnySizeButNotAbsurdOnes) {
  gfx::KitBuffer buffer;
  EXPECT_EQ(gfx::createBuffer(buffer, 320, 16), 0);
  EXPECT_EQ(buffer.pixels.size(), 320u * 16);
  // Leaves one pixel in the buffer, so the first refused size below also shows that a failure
  // empties what was there.
  EXPECT_EQ(gfx::createBuffer(buffer, 1, 1), 0);
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {-1, 5}, {5000, 5}, {INT_MAX, INT_MAX}}) {
    EXPECT_NE(gfx::createBuffer(buffer, w, h), 0) << w << "x" << h;
    EXPECT_TRUE(buffer.pixels.empty());
  }
}

TEST_F(PagesAndBuffers, OutOfGraphicsModeOnlyBuffersAreDrawnUnlessTheCheckIsOff) {
  // Each operation, when it is let through, puts 9 at the top left of page 1, so one pixel tells
  // whether it drew. The text uses 9 for both letter and background, and copyRect takes its 9 from
  // page 2.
  const std::vector<std::pair<const char*, std::function<int()>>> operations = {
      {"clearPage", [] { return gfx::clearPage(9, 1); }},
      {"putPixel", [] { return gfx::putPixel(0, 0, 9); }},
      {"drawRect", [] { return gfx::drawRect(0, 0, 5, 5, gfx::kOutlineAndFill); }},
      {"drawText", [] { return gfx::drawText(0, 0, "##"); }},
      {"copyRect", [] { return gfx::copyRect(0, 0, 9, 9, 2, 0, 0, 1); }},
      {"putImage",
       [] {
         gfx::KitBuffer b;
         gfx::createBuffer(b, 4, 4);
         gfx::clearBuffer(b, 9);
         // OR onto the cleared page: 0 | 9 is 9.
         return gfx::putImage(b, 2, 0, 0, 1);
       }},
  };
  for (bool check : {true, false}) {
    for (const auto& [name, operation] : operations) {
      gfx::resetGraphicsKit();
      gfx::setDisplayMode(false);
      ASSERT_EQ(pc::biosVideoMode(), pc::kTextVideoMode);
      gfx::setModeCheck(check);
      gfx::setActivePage(1);
      gfx::setColor(9);
      gfx::setBackColor(9);
      gfx::setFillStyle(gfx::kSolid, 9);
      page(1).fill(0);
      page(2).fill(9);
      const int result = operation();
      // With the check on, the call fails and the pixel stays 0; with it off, the call succeeds
      // and the pixel is 9.
      EXPECT_EQ(result != 0, check) << name;
      EXPECT_EQ(page(1)[0] == 9, !check) << name;
    }
  }
  // The last pass left the mode check off; the reset turns it on again, which the refused showPage
  // below depends on.
  gfx::resetGraphicsKit();
  gfx::setDisplayMode(false);
  gfx::KitBuffer buffer;
  gfx::createBuffer(buffer, 4, 4);
  gfx::drawToBuffer(&buffer);
  EXPECT_EQ(gfx::putPixel(1, 1, 7), 0) << "buffers are not the display";
  // Pixel (1, 1) of a buffer 4 wide: 1 * 4 + 1 = 5.
  EXPECT_EQ(buffer.pixels[5], 7);
  EXPECT_NE(gfx::showPage(2), 0);
  gfx::setDisplayMode(true);
  EXPECT_EQ(pc::biosVideoMode(), pc::kEgaVideoMode);
  EXPECT_EQ(gfx::showPage(2), 0);
  EXPECT_EQ(gfx::shownPage(), 2);
  EXPECT_EQ(pc::display().shownPage, 2);
  // A refused page leaves the shown one as it was.
  EXPECT_NE(gfx::showPage(8), 0);
  EXPECT_EQ(gfx::shownPage(), 2);
}

class Drawing : public KitTest {
 protected:
  // Draws into a small buffer through drawToBuffer; 0xE marks untouched pixels.
  void SetUp() override {
    KitTest::SetUp();
    gfx::createBuffer(canvas, 12, 10);
    gfx::clearBuffer(canvas, 0xE);
    gfx::drawToBuffer(&canvas);
  }
  // Has no bounds check: x must be 0 to 11 and y 0 to 9.
  uint8_t at(int x, int y) const { return canvas.pixels[y * 12 + x]; }
  gfx::KitBuffer canvas;
};

TEST_F(Drawing, RectanglesOutlinedFilledOrBoth) {
  gfx::setColor(1);
  gfx::setFillStyle(gfx::kSolid, 2);
  const struct { int mode, width; } cases[] = {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {3, 3}};
  for (const auto& c : cases) {
    gfx::clearBuffer(canvas, 0xE);
    ASSERT_EQ(gfx::setLineStyle(gfx::kSolid, c.width), 0);
    ASSERT_EQ(gfx::drawRect(2, 2, 8, 6, c.mode), 0);
    // The outline is centred on the rectangle's edge: width 1 gives 0, and width 3 gives 1, so the
    // left side at x = 2 covers columns 1 to 3 and the whole outline reaches from (1, 1) to (9,
    // 7), corners included.
    const int half = c.width / 2;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool inside = x >= 2 && x <= 8 && y >= 2 && y <= 6;
        const auto near = [&](int v, int edge) { return v >= edge - half && v <= edge + half; };
        const bool edge = ((near(x, 2) || near(x, 8)) && y >= 2 - half && y <= 6 + half) ||
                          ((near(y, 2) || near(y, 6)) && x >= 2 - half && x <= 8 + half);
        // Bit 1 of the mode draws the outline and bit 2 the fill. Where both fall on a pixel the
        // outline wins, so in mode 3 at width 3 it also covers the fill's outer rows and columns.
        const uint8_t want = (c.mode & 1) && edge ? 1 : (c.mode & 2) && inside ? 2 : 0xE;
        ASSERT_EQ(at(x, y), want) << "mode " << c.mode << " width " << c.width << " at " << x << "," << y;
      }
  }
  EXPECT_NE(gfx::setLineStyle(gfx::kSolid, 2), 0);
  EXPECT_NE(gfx::drawRect(0, 0, 3, 3, 4), 0);
}

TEST_F(Drawing, SquaresLinesAndPixels) {
  gfx::setFillStyle(gfx::kSolid, 5);
  // The third number is the side in pixels: from (1, 1), columns and rows 1 to 3.
  gfx::drawSquare(1, 1, 3, gfx::kFill);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(at(x, y), x >= 1 && x <= 3 && y >= 1 && y <= 3 ? 5 : 0xE) << x << "," << y;
  gfx::clearBuffer(canvas, 0xE);
  gfx::setColor(7);
  // Drawn backwards, from the lower right to the corner; both end points are part of the line.
  gfx::drawLine(9, 9, 0, 0);
  gfx::drawLine(11, 0, 11, 9);
  gfx::drawLine(-5, 4, 20, 4);  // off both sides
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(at(x, y), x == y || x == 11 || y == 4 ? 7 : 0xE) << x << "," << y;
  EXPECT_EQ(gfx::putPixel(3, 8, 0x1C), 0);
  // 0x1C keeps just its low four bits, 0x0C.
  EXPECT_EQ(gfx::getPixel(3, 8), 0x0C) << "colours are four bits";
  EXPECT_EQ(gfx::getPixel(12, 0), -1);
  EXPECT_NE(gfx::putPixel(-1, 0, 1), 0);

  // A null buffer sends drawing back to the active page.
  gfx::drawToBuffer(nullptr);
  gfx::setActivePage(4);
  page(4).fill(0);
  gfx::putPixel(319, 199, 3);
  EXPECT_EQ(page(4)[W * H - 1], 3);
  EXPECT_EQ(gfx::getPixel(319, 199), 3);
  EXPECT_NE(gfx::setActivePage(8), 0);
  EXPECT_EQ(gfx::getPixel(319, 199), 3) << "the active page stays";
}

TEST_F(Drawing, TextOpaqueFillsTheCellTransparentLeavesIt) {
  gfx::setColor(4);
  gfx::setBackColor(3);
  for (int transparency : {gfx::kOpaqueText, gfx::kTransparentText}) {
    gfx::clearBuffer(canvas, 0xE);
    gfx::selectFont(transparency);
    // Canvas column 0 shows column 2 of the A, the # starts at column 6 and is cut after six of
    // its columns, and the glyphs' last row falls below the canvas.
    ASSERT_EQ(gfx::drawText(-2, 3, "A#"), 0);  // cut at the left, right and bottom
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        const int cx = x + 2, cy = y - 3;
        uint8_t want = 0xE;
        if (cx >= 0 && cx < 16 && cy >= 0 && cy < 8) {
          const uint8_t* glyph = pc::characterGlyph(cx < 8 ? 'A' : '#');
          // A glyph is a byte for each row with the leftmost pixel in the high bit: canvas column
          // 7 is cx 9, column 1 of the #, tested with 0x40.
          if (glyph[cy] & (0x80 >> (cx % 8)))
            want = 4;
          else if (transparency == gfx::kOpaqueText)
            want = 3;
        }
        ASSERT_EQ(at(x, y), want) << "transparency " << transparency << " at " << x << "," << y;
      }
  }
}

}  // namespace
