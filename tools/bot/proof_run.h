#pragma once
// Proof of play: the bot wins a level under one deal on one difficulty.
// Every deal is played in a copy of the process as it stood before any
// play, so that a deal comes to the same end whether it is played alone,
// after others or beside them (the Murkles' timers and the fallers would
// otherwise carry over from one play to the next).
#include <array>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_run.h"

namespace bot {

struct DealTask {
  int level = 0;
  int16_t difficulty = kHard;
  int offset = 1;
};

struct DealProof {
  bool won = false;
  int frames = 0;                   // of the win, or of the last try
  double seconds = 0;               // the bot's, all tries
  std::array<char, 480> failure{};  // what could not be done, when not won
};

constexpr int kProofFrames = 12000;  // ten minutes and more of play

struct ProofSettings {
  int jobs = 1;               // deals played side by side
  int frames = kProofFrames;  // a try's
  bool showWays = false;      // each way's end on stderr
};

// Plays each task; `files[level]` is the level.
std::vector<DealProof> proveDeals(const std::vector<DealTask>& tasks, const std::vector<tools::LevelFile>& files,
                                  const ProofSettings& settings);

}  // namespace bot
