/*
 * Copies the player's values between the game's globals and a PlayerRecord, without touching any
 * file. The order of r.keys here must match the order in which applyPlayerOptions takes them back.
 */
#include "menus/player_values.h"

#include "devices/joystick.h"
#include "devices/key_entry.h"
#include "levels/score.h"
#include "levels/words.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "world/hero_sprites.h"

PlayerRecord currentPlayerRecord() {
  const GameSettingsRecord& s = GameSettings;
  PlayerRecord r;
  r.levelIndex = levelIndex;
  r.heroFigure = heroFigure;
  r.wordsOffset = wordsOffset;
  r.score = score;
  // Stops at seven letters; the zeros that r.words starts with supply the terminator.
  for (int i = 0; i < kSavedWords; ++i)
    for (int c = 0; c < kSavedWordLetters && WordSlots[i][c] != '\0'; ++c) r.words[i][c] = WordSlots[i][c];
  r.difficulty = s.difficulty;
  r.keysRedefined = s.keysRedefined;
  r.keys = {s.keyRight, s.keyLeft, s.keyUp, s.keyDown, s.keySlime};
  r.joystickOn = s.joystickOn;
  return r;
}

void applyPlayerOptions(const PlayerRecord& r) {
  GameSettingsRecord& s = GameSettings;
  heroFigure = r.heroFigure;
  s.keysRedefined = r.keysRedefined;
  // Without redefined keys the record may hold only zeros, so the game's present key settings are
  // left alone.
  if (r.keysRedefined) {
    s.keyRight = r.keys[0];
    s.keyLeft = r.keys[1];
    s.keyUp = r.keys[2];
    s.keyDown = r.keys[3];
    s.keySlime = r.keys[4];
  }
  s.joystickOn = r.joystickOn;
  // The stick is taken to be at rest while the file is read: no prompt.
  if (s.joystickOn) calibrateJoystick();
}

void applyPlayerRecord(const PlayerRecord& r) {
  applyPlayerOptions(r);
  levelIndex = r.levelIndex;
  wordsOffset = r.wordsOffset;
  score = r.score;
  for (int i = 0; i < kSavedWords; ++i) {
    // Cleared first, so that a shorter word leaves no letters of the previous one behind it.
    WordSlots[i].fill('\0');
    for (int c = 0; c < kSavedWordLetters && r.words[i][c] != '\0'; ++c) WordSlots[i][c] = r.words[i][c];
    trimTrailing(WordSlots[i].data());
  }
  GameSettings.difficulty = r.difficulty;
}
