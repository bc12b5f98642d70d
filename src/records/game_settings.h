#pragma once
// The player's options, alive for the whole run. One record, one owner:
// the menus change it, the player file keeps part of it.
#include <cstdint>

struct GameSettingsRecord {
  int16_t difficulty = 0;      // 0 Easy, 1 Medium, 2 Hard
  int16_t soundMode = 1;       // 0 all off, 1 effects only, 2 all sound
  int16_t musicAvailable = 0;  // 1 while FM music can be played
  int16_t joystickOn = 0;
  int16_t joystickCentreX = 0, joystickCentreY = 0;
  int16_t keysRedefined = 0;  // 1 when the five keys below are in force
  uint8_t keyUp = 0, keyDown = 0, keyRight = 0, keyLeft = 0, keySlime = 0;
  uint16_t frameDelay = 8;  // timer ticks per game frame
};

extern GameSettingsRecord GameSettings;

void resetGameSettings();
void inspectGameSettings();
