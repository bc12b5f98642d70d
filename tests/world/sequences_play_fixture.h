#pragma once
// The sequences over a loaded level: the lifter, the courier and the hero
// get pictures that carry a signature, a row of single pixels that neither
// the level nor the screen frame can show, so that every displayed frame
// tells where each figure was drawn.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render_fixture.h"
#include "sequences_fixture.h"

// Figures as they are told apart on screen.
constexpr int kLifterDown = 20, kLifterUp = 21, kHero = 22;  // courier frames are 0-10

struct Sighting {
  int figure;  // courier frame, kLifterDown or kLifterUp
  int x, y;    // the picture's top-left
  bool operator==(const Sighting&) const = default;
};

// What the game state was whenever the program waited.
struct Moment {
  int16_t heroX, heroY, heroFrame, heroVisible, scrollY;
  bool operator==(const Moment&) const = default;
};

class SequencePlayTest : public RenderTest {
 protected:
  void SetUp() override;

  // Each key pressed and released, at `seconds` after now.
  void pressIn(double seconds, const std::string& key);
  double now() const;
  // The figures on the shown page now.
  std::vector<Sighting> sightings() const;
  // Matched pictures: word k's first picture in status-bar slot slotOf[k].
  void matchAll(const std::vector<int>& slotOf);

  // The colour at (x, y) of the shown page; -1 off the page.
  int shownPixel(int x, int y) const;
  // The 17 registers of the level palette.
  std::array<uint8_t, 17> levelPalette() const;
  // True when every pixel of the page's rectangle has this colour.
  bool only(int page, int x1, int y1, int x2, int y2, int colour) const;
  // The sightings of one figure, in order, each once.
  std::vector<Sighting> sightingsOf(int figure) const;

  // At every wait where it changed: the figures on the displayed frame, the
  // state and the palette. The first sighting of each figure is kept as a
  // screenshot.
  std::vector<std::vector<Sighting>> seen;
  std::vector<Moment> moments;
  std::vector<std::array<uint8_t, 17>> palettes;
  // Called with the figures of each new frame.
  std::function<void(const std::vector<Sighting>&)> onSighting;
};
