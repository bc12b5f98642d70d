/*
 * Owns the single options record, restores its defaults and names its fields for inspection.
 */
#include "records/game_settings.h"

#include "platform/inspect.h"

GameSettingsRecord GameSettings;

// The defaults are not all zero: sound goes back to effects only and the frame delay to 8 ticks.
// The assignment writes into the same object, so the joystick addresses handed out below stay
// valid.
void resetGameSettings() { GameSettings = GameSettingsRecord{}; }

void inspectGameSettings() {
  // The callables read the record when they run, so they follow later menu changes.
  pc::inspectNumber("difficulty", [] { return GameSettings.difficulty; });
  pc::inspectNumber("soundMode", [] { return GameSettings.soundMode; });
  pc::inspectNumber("musicAvailable", [] { return GameSettings.musicAvailable; });
  pc::inspectNumber("frameDelay", [] { return GameSettings.frameDelay; });
  pc::inspectNumber("keysRedefined", [] { return GameSettings.keysRedefined; });
  pc::inspectNumber("joystickOn", [] { return GameSettings.joystickOn; });
  pc::inspectNumber("joystickCentreX", &GameSettings.joystickCentreX);
  pc::inspectNumber("joystickCentreY", &GameSettings.joystickCentreY);
  pc::inspectNumber("keyUp", [] { return GameSettings.keyUp; });
  pc::inspectNumber("keyDown", [] { return GameSettings.keyDown; });
  pc::inspectNumber("keyRight", [] { return GameSettings.keyRight; });
  pc::inspectNumber("keyLeft", [] { return GameSettings.keyLeft; });
  pc::inspectNumber("keySlime", [] { return GameSettings.keySlime; });
}
