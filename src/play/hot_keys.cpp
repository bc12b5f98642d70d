/*
 * Acts on the special keys once per pass of the game loop, before any level start or frame. The
 * result tells the loop to play on, start the pass again or return. Most keys are ignored in a
 * demo, but quit and the level warp are not.
 */
#include "play/hot_keys.h"

#include <cstdint>

#include "menus/key_entry.h"
#include "menus/main_menu.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "records/play_state.h"
#include "records/resident.h"
#include "world/overlays.h"
#include "world/slime.h"

namespace {

constexpr int kLevels = 20;

void clearUntilZero(uint16_t& first, uint16_t& second) {
  while (first != 0 || second != 0) first = second = 0;
}

}  // namespace

// Stops at the first character that is no digit: "12ab" gives 12, while "21" and an empty text
// give 0.
int leadingNumber(const char* text) {
  int n = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    n = 10 * n + (*text - '0');
    if (n > kLevels) return 0;  // no level, and no overflow either
  }
  return n;
}

void levelWarp() {
  ActionFlags.anyKey = 0;
  char* text = reinterpret_cast<char*>(residentMemory.scratch.get());
  if (text) {
    // Characters past the buffer's end are read and dropped.
    int length = 0;
    // Reads up to Enter (13), keeping one byte free for the closing zero.
    for (int16_t key; (key = readKey()) != 13;)
      if (length < kScratchBufferSize - 1) text[length++] = static_cast<char>(key);
    text[length] = '\0';
    const int n = leadingNumber(text);
    if (n >= 1 && n <= kLevels) {
      levelIndex = static_cast<int16_t>(n - 1);
      levelStartRequest = 1;
    }
  }
  clearUntilZero(ActionFlags.warpKeyA, ActionFlags.warpKeyB);
}

HotKeyResult pollHotKeys() {
  ActionFlagSet& keys = ActionFlags;
  const bool play = !demoMode;
  if (play && keys.escape) mainMenu();
  if (play && keys.help) helpOverlay();
  if (play && keys.faster) {
    // Stops at 0, where frames run back to back; going lower would wrap to the longest delay.
    if (GameSettings.frameDelay > 0) --GameSettings.frameDelay;
    keys.faster = 0;
  }
  if (play && keys.slower) {
    if (GameSettings.frameDelay < UINT16_MAX) ++GameSettings.frameDelay;
    keys.slower = 0;
  }
  if (play && keys.sound) {
    // With the refill key also down, the sound key fills the slime, and returning here keeps the
    // sound menu from opening.
    if (keys.refillKey) {
      fillSlime();
      drawSlimeMeter();
      clearUntilZero(keys.sound, keys.warpKeyB);
      return HotKeyResult::again;
    }
    soundMenu();
    keys.escape = 0;
  }
  if (keys.quit) {
    // A demo leaves at once; only the player is asked.
    if (!play || quitPrompt()) return HotKeyResult::leave;
  }
  if (play && keys.words) wordsOverlay();
  if (keys.warpKeyA && keys.warpKeyB) levelWarp();
  return HotKeyResult::play;
}
