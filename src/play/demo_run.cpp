/*
 * Runs a recorded level through the ordinary game loop in place of the player's game. What the
 * demo overwrites is saved first, then level, difficulty and slime are set for the recording.
 * After gameLoop returns, the saved values go back and a level start is requested.
 */
#include "play/demo_run.h"

#include "kits/graphics/graphics.h"
#include "levels/difficulty.h"
#include "levels/score.h"
#include "platform/dos.h"
#include "play/demo_playback.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "world/slime.h"

namespace {

constexpr int16_t kHard = 2;

struct PlayersGame {
  int16_t level, slime, difficulty;
  int32_t points;
};

PlayersGame takePlayersGame() { return {levelIndex, slimeUsed, GameSettings.difficulty, score}; }

void giveBack(const PlayersGame& game) {
  slimeUsed = game.slime;
  demoMode = 0;
  levelIndex = game.level;
  GameSettings.difficulty = game.difficulty;
  applyDifficulty();
  score = game.points;
}

// The status line blank again where the label stood.
void hideDemoLabel() {
  // Each copy is 72 pixels wide, so the two cover 96 to 167 and 168 to 239, past the label's end.
  gfx::copyRect(24, 192, 95, 199, page::kStaticSheet, 96, 192, page::kStaticSheet);
  gfx::copyRect(24, 192, 95, 199, page::kStaticSheet, 168, 192, page::kStaticSheet);
}

uint32_t secondsOfDay() {
  const pc::DosTime now = pc::dosTimeOfDay();
  // 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723.
  return static_cast<uint32_t>((now.hour * 60 + now.minute) * 60 + now.second);
}

}  // namespace

void forgetPlayBeforeDemo() {
  resetCarriedActors();
  slimeCooldown = 0;
}

void runDemo(int16_t level) {
  if (readDemoRecording(level)) playRecordedDemo(level);
}

void playRecordedDemo(int16_t level) {
  levelStartRequest = 1;
  showDemoLabel();
  const PlayersGame saved = takePlayersGame();
  GameSettings.difficulty = kHard;
  applyDifficulty();
  levelIndex = level;
  // Must be set before gameLoop, which on entry resets demoFrame and the seed only in demo mode.
  demoMode = 1;
  slimeUsed = 0;
  forgetPlayBeforeDemo();

  gameLoop();

  giveBack(saved);
  levelStartRequest = 1;
  // The last recorded byte's flags would otherwise still count as held keys.
  ActionFlags.up = ActionFlags.down = ActionFlags.left = ActionFlags.right = ActionFlags.slime = 0;
  hideDemoLabel();
  // The demo ran from a fixed seed; without this, the random numbers after it would follow from
  // that seed.
  seedRandom(secondsOfDay());
}
