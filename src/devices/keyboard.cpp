#include "devices/keyboard.h"

#include <array>

#include "platform/bios.h"
#include "platform/interrupts.h"
#include "platform/ports.h"
#include "records/action_flags.h"
#include "records/game_settings.h"

namespace {

enum class Kind : uint8_t { none, held, latched };

struct KeyAction {
  uint16_t ActionFlagSet::*field = nullptr;
  Kind kind = Kind::none;
};

constexpr KeyAction held(uint16_t ActionFlagSet::*field) { return {field, Kind::held}; }
constexpr KeyAction latched(uint16_t ActionFlagSet::*field) { return {field, Kind::latched}; }

// Scan code set 1, make codes. Codes not listed change no field.
constexpr std::array<KeyAction, 128> makeDefaultKeys() {
  std::array<KeyAction, 128> keys{};
  keys[0x01] = held(&ActionFlagSet::escape);
  keys[0x0C] = latched(&ActionFlagSet::slower);
  keys[0x0D] = latched(&ActionFlagSet::faster);
  keys[0x10] = latched(&ActionFlagSet::quit);
  keys[0x11] = latched(&ActionFlagSet::words);
  keys[0x18] = held(&ActionFlagSet::refillKey);
  keys[0x1D] = held(&ActionFlagSet::up);  // Ctrl jumps
  keys[0x1F] = latched(&ActionFlagSet::sound);
  keys[0x23] = latched(&ActionFlagSet::help);
  keys[0x25] = held(&ActionFlagSet::warpKeyB);
  keys[0x2D] = held(&ActionFlagSet::warpKeyA);
  keys[0x38] = latched(&ActionFlagSet::slime);                                 // Alt
  keys[0x39] = latched(&ActionFlagSet::slime);                                 // Space
  for (int f = 0x3B; f <= 0x44; ++f) keys[f] = latched(&ActionFlagSet::help);  // F1-F10
  keys[0x48] = held(&ActionFlagSet::up);
  keys[0x4A] = latched(&ActionFlagSet::slower);  // keypad -
  keys[0x4B] = held(&ActionFlagSet::left);
  keys[0x4D] = held(&ActionFlagSet::right);
  keys[0x4E] = latched(&ActionFlagSet::faster);  // keypad +
  keys[0x50] = held(&ActionFlagSet::down);
  return keys;
}

constexpr std::array<KeyAction, 128> kDefaultKeys = makeDefaultKeys();

// The player's own keys, tried before the default table. True when one
// matched: the default table is then skipped.
bool applyRedefinedKey(uint8_t code, uint16_t press) {
  const GameSettingsRecord& s = GameSettings;
  if (code == s.keyUp) {
    ActionFlags.up = press;
  } else if (code == s.keyDown) {
    ActionFlags.down = press;
  } else if (code == s.keyRight) {
    ActionFlags.right = press;
  } else if (code == s.keyLeft) {
    ActionFlags.left = press;
  } else if (code == s.keySlime) {
    if (press) ActionFlags.slime = 1;
  } else {
    return false;
  }
  return true;
}

void applyDefaultKey(uint8_t code, uint16_t press) {
  const KeyAction& action = kDefaultKeys[code];
  if (action.kind == Kind::held) {
    ActionFlags.*action.field = press;
  } else if (action.kind == Kind::latched && press) {
    ActionFlags.*action.field = 1;
  }
}

}  // namespace

void keyboardInterrupt() {
  uint8_t byte = pc::inp(0x60);
  uint8_t control = pc::inp(0x61);
  pc::outp(0x61, control | 0x80);  // acknowledge the keyboard
  pc::outp(0x61, control & 0x7F);

  // The E0 prefix has bit 7 set: it reads as the release of code 60h, which
  // no key uses, and the byte after it acts as the ordinary key.
  uint16_t press = (byte & 0x80) ? 0 : 1;
  uint8_t code = byte & 0x7F;
  ActionFlags.lastWasPress = press;
  ActionFlags.lastScanCode = code;

  if (!(GameSettings.keysRedefined && applyRedefinedKey(code, press))) applyDefaultKey(code, press);
  if (press) ActionFlags.anyKey = 1;

  pc::disableInterrupts();
  pc::outp(0x20, 0x20);  // end of interrupt
  pc::enableInterrupts();
}

void installKeyboard() {
  while (pc::biosKeyWaiting()) pc::biosReadKey();
  pc::setVector(pc::kKeyboardVector, keyboardInterrupt);
  uint16_t anyKey = ActionFlags.anyKey;
  uint8_t lastScanCode = ActionFlags.lastScanCode;
  uint16_t lastWasPress = ActionFlags.lastWasPress;
  ActionFlags = ActionFlagSet{};
  ActionFlags.anyKey = anyKey;
  ActionFlags.lastScanCode = lastScanCode;
  ActionFlags.lastWasPress = lastWasPress;
}
