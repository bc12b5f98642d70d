/*
 * Asks for five play keys one after another, storing each in GameSettings as soon as it is
 * pressed. The closing question sets only keysRedefined, which tells whether those keys count as
 * the player's own.
 */
#include "menus/redefine_keys.h"

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "menus/key_names.h"
#include "menus/menu_background.h"
#include "menus/player_record.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/resident.h"

uint8_t captureKey(int y) {
  for (;;) {
    // Cleared on every round, since a refused key leaves the flag set and the wait below would end
    // at once on the same code.
    ActionFlags.anyKey = 0;
    while (!ActionFlags.anyKey) pc::waitForKeyboard();
    const uint8_t code = ActionFlags.lastScanCode;
    if (!playerKeyAllowed(code)) continue;
    gfx::drawText(224, y, keyName(code));
    return code;
  }
}

void redefineKeys() {
  drawMenuBackground();
  gfx::bufferToPage(residentBuffers.keyboardTitle, 0, 0, 80, 10, 227, 36, hiddenPage());
  gfx::setColor(4);
  gfx::showPage(hiddenPage());

  GameSettingsRecord& s = GameSettings;
  struct Prompt {
    const char* text;
    int y;
    // A reference into GameSettings, so assigning prompt.key changes the setting itself.
    uint8_t& key;
  };
  const Prompt prompts[] = {{"Press RIGHT key", 48, s.keyRight},
                            {"Press LEFT key", 64, s.keyLeft},
                            {"Press UP key", 80, s.keyUp},
                            {"Press DOWN key", 96, s.keyDown},
                            {"Press SLIME key", 112, s.keySlime}};
  for (const Prompt& prompt : prompts) {
    gfx::drawText(72, prompt.y, prompt.text);
    prompt.key = captureKey(prompt.y);
  }

  gfx::drawText(80, 136, "Save this? (Y/N)");
  // The press that chose the last key is dropped before the answer is read.
  ActionFlags.anyKey = 0;
  s.keysRedefined = readKey() == 'Y' ? 1 : 0;
}
