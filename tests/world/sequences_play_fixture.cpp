/*
 * Paints test pictures whose pixels encode which figure they are, then records what the display
 * shows while the game runs. SetUp repaints the lifter, courier and hero sprites and hooks the
 * host's wait, where state, palette and the figures decoded from the shown page are compared with
 * the last recorded ones and kept if they changed. Tests press keys with pressIn, then read the
 * records or react through onSighting. paintFigure and figureAt must agree on the signature's
 * layout.
 */
#include "sequences_play_fixture.h"

#include <algorithm>
#include <array>
#include <string>

#include "devices/keyboard.h"
#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "world/hero_sprites.h"
#include "world/sprite_cut.h"

namespace {

constexpr int kBodyColour = 9;
// Courier frames: the first prefix, then 3 + the frame; the others the second prefix.
constexpr std::array<int, 4> kCourierSignature = {15, 1, 14, 2};
constexpr std::array<int, 4> kOtherSignature = {14, 2, 15, 1};
constexpr int kCourierSizes[11][2] = {{48, 72}, {56, 64}, {48, 64}, {48, 64}, {56, 64}, {56, 64},
                                      {64, 64}, {64, 64}, {88, 64}, {88, 64}, {88, 64}};

const std::array<int, 4>& signatureOf(int figure) { return figure < kLifterDown ? kCourierSignature : kOtherSignature; }
// Ids start at 3 in both groups: courier frame 10 gets 13 and the hero, figure 22, gets 5. Courier
// frame 0 and kLifterDown both get 3, so only the prefix tells them apart.
int signatureId(int figure) { return figure < kLifterDown ? 3 + figure : 3 + figure - kLifterDown; }

// A body of one colour, the background at (0,0), the signature at (1,1).
void paintFigure(gfx::KitBuffer& picture, gfx::KitBuffer& mask, int width, int height, int figure) {
  gfx::createBuffer(picture, width, height);
  gfx::clearBuffer(picture, kBodyColour);
  // Drawing goes into the picture until it is handed back with nullptr; the mask comes last
  // because it is made from the finished picture.
  gfx::drawToBuffer(&picture);
  gfx::putPixel(0, 0, 0);
  for (int i = 0; i < 4; ++i) gfx::putPixel(1 + i, 1, signatureOf(figure)[i]);
  gfx::putPixel(5, 1, signatureId(figure));
  gfx::drawToBuffer(nullptr);
  makeSpriteMask(mask, picture);
}

std::string figureName(int figure) {
  if (figure == kLifterDown) return "lifter_coming_down";
  if (figure == kLifterUp) return "lifter_going_up";
  if (figure == kHero) return "hero";
  return "courier_frame" + std::to_string(figure);
}

// The figure whose signature starts at row[0], or -1.
int figureAt(const uint8_t* row) {
  // Reads five entries, so four must follow row[0]. The id ranges mirror signatureId: 3 to 13 for
  // courier frames, 3 to 5 for figures 20 to 22.
  if (std::equal(kCourierSignature.begin(), kCourierSignature.end(), row) && row[4] >= 3 && row[4] <= 13)
    return row[4] - 3;
  if (std::equal(kOtherSignature.begin(), kOtherSignature.end(), row) && row[4] >= 3 && row[4] <= 5)
    return kLifterDown + row[4] - 3;
  return -1;
}

}  // namespace

void SequencePlayTest::SetUp() {
  RenderTest::SetUp();
  installKeyboard();
  ResidentBuffers& b = residentBuffers;
  paintFigure(b.lifterDown, b.lifterDownMask, 64, 64, kLifterDown);
  paintFigure(b.lifterUp, b.lifterUpMask, 72, 72, kLifterUp);
  for (int f = 0; f < 11; ++f)
    paintFigure(largeSprites[f].picture, largeSprites[f].mask, kCourierSizes[f][0], kCourierSizes[f][1], f);
  for (SpriteCut& hero : heroSprites) paintFigure(hero.picture, hero.mask, 24, 32, kHero);
  gfx::createBuffer(b.sparkle, 80, 40);
  for (int i = 0; i < 17; ++i) gamePalette[i] = pc::display().palette[i];
  host.onWait = [this](const pc::DisplayMemory& memory, uint64_t) {
    const Moment moment{heroX, heroY, heroFrame, heroVisible, scrollY};
    if (moments.empty() || moments.back() != moment) moments.push_back(moment);
    std::array<uint8_t, 17> palette;
    std::copy(memory.palette.begin(), memory.palette.end(), palette.begin());
    if (palettes.empty() || palettes.back() != palette) palettes.push_back(palette);
    std::vector<Sighting> now = sightings();
    // State and palette are recorded above this return, so their changes are kept even when no
    // figure moved.
    if (!seen.empty() && seen.back() == now) return;
    for (const Sighting& s : now)
      if (sightingsOf(s.figure).empty()) keepScreen(figureName(s.figure));
    // Added only after the loop above, whose sightingsOf searches seen to tell whether a figure is
    // new; the callback then finds this frame at the back.
    seen.push_back(now);
    if (onSighting) onSighting(now);
  };
}

void SequencePlayTest::pressIn(double seconds, const std::string& key) { host.pressAt(now() + seconds, key); }

double SequencePlayTest::now() const { return static_cast<double>(host.clock) / pc::kPitHz; }

std::vector<Sighting> SequencePlayTest::sightings() const {
  std::vector<Sighting> found;
  const pc::Page& page = pc::display().pages[pc::display().shownPage];
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint8_t* row = &page[y * pc::kScreenWidth];
    for (int x = 0; x + 4 < pc::kScreenWidth; ++x) {
      if (row[x] != 15 && row[x] != 14) continue;
      const int figure = figureAt(row + x);
      // The signature starts at (1,1) of the picture, so one found at (101,61) puts the top-left
      // at (100,60).
      if (figure >= 0) found.push_back({figure, x - 1, y - 1});
    }
  }
  return found;
}

int SequencePlayTest::shownPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= pc::kScreenWidth || y >= pc::kScreenHeight) return -1;
  return pc::display().pages[pc::display().shownPage][y * pc::kScreenWidth + x];
}

std::array<uint8_t, 17> SequencePlayTest::levelPalette() const {
  std::array<uint8_t, 17> registers;
  std::copy(gamePalette.begin(), gamePalette.begin() + 17, registers.begin());
  return registers;
}

bool SequencePlayTest::only(int page, int x1, int y1, int x2, int y2, int colour) const {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (pagePixel(page, x, y) != colour) return false;
  return true;
}

// Drops only repeats in a row: positions A, A, B, A give A, B, A. Frames without the figure are
// passed over.
std::vector<Sighting> SequencePlayTest::sightingsOf(int figure) const {
  std::vector<Sighting> found;
  for (const std::vector<Sighting>& frame : seen)
    for (const Sighting& s : frame)
      if (s.figure == figure && (found.empty() || found.back() != s)) found.push_back(s);
  return found;
}

void SequencePlayTest::matchAll(const std::vector<int>& slotOf) {
  for (int k = 0; k < 7; ++k) {
    wordBarSlot[k] = static_cast<int16_t>(slotOf[k]);
    // Slot 2 lands at 144 + 46 = 190. The step of 23 is one less than the picture's 24, so
    // neighbouring slots overlap by one line.
    gfx::copyRect(24 * k, 0, 24 * k + 23, 23, 4, 144 + 23 * slotOf[k], 5, 5);
  }
}
