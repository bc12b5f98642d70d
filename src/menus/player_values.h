#pragma once
// The player's values that live in the game's records, gathered into the
// file's record and given back from it.
#include "menus/player_record.h"

PlayerRecord currentPlayerRecord();
// All of the record into the game.
void applyPlayerRecord(const PlayerRecord& record);
// Only the figure, the keys and the joystick: a player from the other
// episode begins this one afresh.
void applyPlayerOptions(const PlayerRecord& record);
