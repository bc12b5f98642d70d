#pragma once
// One level played by the game's own frame code, as the demo plays it: the
// seed of 200 at the level start and at every actor update, the input bits
// of a demo byte each frame. What the bot needs to know of the play it reads
// from the game's records.
#include <cstdint>
#include <string>

namespace bot {

constexpr int16_t kEasy = 0, kHard = 2;

// The two shifts of a level start; the demo's own are 3 and 2. The word of
// frame c has its picture in frame c + offset (mod 7).
struct Deal {
  int questionShift = 3, pictureShift = 2;
  int offset() const { return ((questionShift - pictureShift) % 7 + 7) % 7; }
  std::string name() const;  // "offset 3"
};
// The demo's deal and one of each other offset.
Deal dealOfOffset(int offset);

struct LevelStart {
  int level = 0;  // from 0
  int16_t difficulty = kHard;
  Deal deal;
};

enum class FrameEnd { goesOn, won, caught, over };

// The level loaded afresh with a full slime supply, the deal made.
void beginLevel(const LevelStart& start);

// One game frame with these input bits; how the play stands after it. A
// frame played `ahead`, only to see what comes of it, is no part of a
// trace, draws no pixel and does not show a catch.
FrameEnd playBits(uint8_t bits, bool ahead = false);

}  // namespace bot
