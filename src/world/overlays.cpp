#include "world/overlays.h"

#include "devices/action_flags.h"

// Not drawn yet: each key is taken and play goes on.
void helpOverlay() { ActionFlags.help = 0; }
void wordsOverlay() { ActionFlags.words = 0; }
void soundMenu() { ActionFlags.sound = 0; }
int quitPrompt() {
  ActionFlags.quit = 0;
  return 1;
}
