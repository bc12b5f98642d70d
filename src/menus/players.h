#pragma once
// Who is playing: the name entry, the figure choice for a new player and
// the welcome back for one who has a file, and that player's file.
#include <cstdint>

constexpr int kNameLength = 8;
// Letters, digits, '.' and '_' (a typed space), the first letter upper case;
// never one that starts with '.', so no name is "." or ".." or a hidden file.
extern char playerName[kNameLength + 1];

// Start-up (mode 1) or "New player" (mode 0), with the story counter as it
// stands; gives the story counter after the choice: 0 and on for a new
// player (the story follows), 10 and on for one who comes back (only the
// closing picture follows). The figure's pictures are loaded before it
// returns, the story going on meanwhile.
int16_t selectPlayer(int16_t mode, int16_t storyState);
// True once a name has been entered.
bool playerSelected();
// Writes the player's file, unless the program is stopping on a fatal
// error or no level was prepared yet. Failures are silent.
void savePlayer();

void resetPlayers();
void inspectPlayers();
