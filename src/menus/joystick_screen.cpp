/*
 * Asks whether to use a joystick, stores the answer in GameSettings and calibrates on yes.
 */
#include "menus/joystick_screen.h"

#include "devices/joystick.h"
#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "records/game_settings.h"

void joystickScreen() {
  const int page = gfx::shownPage();
  gfx::clearPage(7, page);
  gfx::setActivePage(page);
  gfx::setColor(4);
  gfx::setFillStyle(gfx::kSolid, 11);
  gfx::drawRect(36, 58, 283, 84, gfx::kOutlineAndFill);
  gfx::setBackColor(11);
  gfx::drawText(68, 68, "Use a Joystick? (Y/N) ");
  if (readKey() == 'Y') {
    GameSettings.joystickOn = 1;
    gfx::drawText(46, 68, "Center Joystick and press 'J'");
    readKey();  // any key will do
    // Runs after the key wait, which gives the player time to centre the stick.
    calibrateJoystick();
  } else {
    // Any answer but Y, Esc included, turns the joystick off.
    GameSettings.joystickOn = 0;
  }
  gfx::clearPage(7, page);
}
