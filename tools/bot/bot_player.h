#pragma once
// The bot: plays one level frame by frame through the game's own code. It
// walks the shortest way to what the play needs next (bot_policy.h), and
// where a Murkle or a faller is near it first plays the next frames ahead
// and puts the machine's state back (bot_machine.h), choosing the first of
// a few moves (go on, wait, pour slime ahead or behind, jump, step back)
// after which the hero is not caught. Each word revealed or matched and each bucket taken is a
// checkpoint: a copy of the whole process kept while the play goes on. When
// the hero is caught or stuck the bot goes back to the latest checkpoint
// and plays on from it another way (another question mark first, a bucket
// first, another of the equally short ways, a longer look ahead, a wait),
// and from an earlier one when none of those wins.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_run.h"

namespace bot {

struct BotSettings {
  int seed = 1;                   // which of the equally short ways, and how far to go for an item
  int budget = 16;                // frames played ahead to see whether a move is safe
  int maxFrames = 3999;           // the recording's room before its end mark
  bool recording = true;          // false: a proof, which may play past the recording's room and may stand and wait
  int maxProbes = 40000;          // looks ahead in all the ways tried, before the bot gives up
  long maxSearchFrames = 600000;  // frames played in all the ways tried
  bool showWays = false;          // each way's end on stderr, to see where a search goes
  bool hunt = false;              // slime poured on every Murkle in view ahead while any is left
};

struct LevelPlay {
  bool won = false;
  bool filled = false;        // not won, but a recording played to the end of its room (the best such way)
  std::vector<uint8_t> bits;  // the recording: a byte a frame, but the frames of the level-complete sequence share one
  int frames = 0;             // played
  int matches = 0, pours = 0, books = 0, longestStill = 0, probes = 0;
  long searched = 0;    // frames played in all the ways tried
  int backtracks = 0;   // ways given up for another from a checkpoint
  std::string failure;  // what could not be done, when not won
};

LevelPlay playLevel(const tools::LevelFile& file, const LevelStart& start, const BotSettings& settings);

// A copy of the process that ends with the one that made it, so that a
// search or proof stopped from outside leaves nothing running.
pid_t forkCopy();

}  // namespace bot
