#pragma once
// Whether a level can be won under a deal of its words: every word revealed
// and its picture bumped without touching another frame on the way, the
// exit reached after the seventh match. Searched with the game's own moveHero
// and touchFrames over every hero position and state of the frames.
#include <array>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_reach.h"

namespace levelcheck {

// The two shifts of a level start. The word of frame c has its picture in
// frame c + offset (mod 7), whatever the shifts that make the offset.
struct Deal {
  int questionShift = 1, pictureShift = 0;
  bool demo = false;
  int offset() const { return ((questionShift - pictureShift) % 7 + 7) % 7; }
  std::string name() const;  // "offset 3", or "the demo's deal (offset 1)"
};

// One deal of each offset 1 to 6, and the demo's fixed deal as the game makes it.
std::vector<Deal> everyDeal();

struct DealProof {
  Deal deal;
  int frames = -1;                // game frames of the shortest win, up to standing in the open exit; -1: none
  std::array<bool, 7> matched{};  // by frame code: its word met its picture on some way
  int mostMatched = 0;            // the most words matched on one way
  bool won() const { return frames >= 0; }
};

DealProof proveDeal(const tools::LevelFile& level, const HeroPaths& paths, const Deal& deal);

}  // namespace levelcheck
