#pragma once
// The game's own machine for the bot: headless, on a virtual clock, with
// what start-up loads from the episode's data directory.
#include <string>

namespace bot {

// Powers on and loads the libraries, sprites and pictures as start-up does,
// without the player choice and the menu. A fatal message ends the process
// through the game's own way out. A trace file, when named, gets the game's
// state at every frame, as the game's --trace writes it.
void startMachine(const std::string& dataDir, const std::string& traceFile = "");

}  // namespace bot
