#pragma once
// The bot: plays one level frame by frame through the game's own code. Each
// frame it walks the shortest way to what the play needs next (a question
// mark, the picture of the revealed word without bumping another, the open
// exit; a book or bucket close by on the way), and where a Murkle or a
// faller is near it first plays the next frames ahead in a copy of the
// process, choosing the first of a few moves (go on, wait, pour slime ahead
// or behind, jump, step back) after which the hero is not caught.
#include <cstdint>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_run.h"

namespace bot {

struct BotSettings {
  int seed = 1;           // which of the equally short ways, and how far to go for an item
  int budget = 16;        // frames played ahead to see whether a move is safe
  int maxFrames = 3999;   // the recording's room before its end mark
  bool recording = true;  // false: a proof, which may play past the recording's room
  int maxProbes = 5000;   // looks ahead before the bot gives up
};

struct LevelPlay {
  bool won = false;
  std::vector<uint8_t> bits;  // the recording: a byte a frame, but the frames of the level-complete sequence share one
  int frames = 0;             // played
  int matches = 0, pours = 0, books = 0, longestStill = 0, probes = 0;
  std::string failure;  // what could not be done, when not won
};

LevelPlay playLevel(const tools::LevelFile& file, const LevelStart& start, const BotSettings& settings);

}  // namespace bot
