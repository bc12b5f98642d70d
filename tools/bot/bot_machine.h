#pragma once
// The game's own machine for the bot: headless, on a virtual clock, with
// what start-up loads from the episode's data directory.
#include <cstdint>
#include <string>
#include <vector>

namespace bot {

// Powers on and loads the libraries, sprites and pictures as start-up does,
// without the player choice and the menu. A fatal message ends the process
// through the game's own way out. A trace file, when named, gets the game's
// state at every frame, as the game's --trace writes it.
void startMachine(const std::string& dataDir, const std::string& traceFile = "");

// Everything the play code keeps between frames, saved and put back, so
// that frames played ahead leave no trace without a copy of the process:
// the program's static data (the records, the actor tables, display
// memory, the ports, the clock) and the blocks start-up allocates for the
// play (the grids, the demo input, the kit's buffers). The play allocates
// nothing on its own while it plays, so nothing else changes.
class MachineState {
 public:
  void save();
  void restore() const;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace bot
