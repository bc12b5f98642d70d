#include "play/episode_ending.h"

#include "play/game_loop.h"
#include "records/level_state.h"

// No ending yet: the next game starts at the first level.
void episodeEnding() { levelIndex = 0; }
