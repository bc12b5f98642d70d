/*
 * A fixed table that ties a key's name and USB usage to its scan code, with a search by name and
 * one by usage. Both go through the table in order and return a pointer into it, or null when
 * nothing matches. The entries are constants with static storage, so callers may keep the pointer
 * for the whole run, as script events do.
 */
#include "platform/keys.h"

#include <array>
#include <cctype>

namespace pc {
namespace {

// US layout. Names as SDL gives them; usages from the USB HID tables.
constexpr std::array kKeys = {
    KeyInfo{"A", 4, 0x1E, false},
    KeyInfo{"B", 5, 0x30, false},
    KeyInfo{"C", 6, 0x2E, false},
    KeyInfo{"D", 7, 0x20, false},
    KeyInfo{"E", 8, 0x12, false},
    KeyInfo{"F", 9, 0x21, false},
    KeyInfo{"G", 10, 0x22, false},
    KeyInfo{"H", 11, 0x23, false},
    KeyInfo{"I", 12, 0x17, false},
    KeyInfo{"J", 13, 0x24, false},
    KeyInfo{"K", 14, 0x25, false},
    KeyInfo{"L", 15, 0x26, false},
    KeyInfo{"M", 16, 0x32, false},
    KeyInfo{"N", 17, 0x31, false},
    KeyInfo{"O", 18, 0x18, false},
    KeyInfo{"P", 19, 0x19, false},
    KeyInfo{"Q", 20, 0x10, false},
    KeyInfo{"R", 21, 0x13, false},
    KeyInfo{"S", 22, 0x1F, false},
    KeyInfo{"T", 23, 0x14, false},
    KeyInfo{"U", 24, 0x16, false},
    KeyInfo{"V", 25, 0x2F, false},
    KeyInfo{"W", 26, 0x11, false},
    KeyInfo{"X", 27, 0x2D, false},
    KeyInfo{"Y", 28, 0x15, false},
    KeyInfo{"Z", 29, 0x2C, false},
    KeyInfo{"1", 30, 0x02, false},
    KeyInfo{"2", 31, 0x03, false},
    KeyInfo{"3", 32, 0x04, false},
    KeyInfo{"4", 33, 0x05, false},
    KeyInfo{"5", 34, 0x06, false},
    KeyInfo{"6", 35, 0x07, false},
    KeyInfo{"7", 36, 0x08, false},
    KeyInfo{"8", 37, 0x09, false},
    KeyInfo{"9", 38, 0x0A, false},
    KeyInfo{"0", 39, 0x0B, false},
    KeyInfo{"Return", 40, 0x1C, false},
    KeyInfo{"Escape", 41, 0x01, false},
    KeyInfo{"Backspace", 42, 0x0E, false},
    KeyInfo{"Tab", 43, 0x0F, false},
    KeyInfo{"Space", 44, 0x39, false},
    KeyInfo{"-", 45, 0x0C, false},
    KeyInfo{"=", 46, 0x0D, false},
    KeyInfo{"[", 47, 0x1A, false},
    KeyInfo{"]", 48, 0x1B, false},
    KeyInfo{"\\", 49, 0x2B, false},
    KeyInfo{";", 51, 0x27, false},
    KeyInfo{"'", 52, 0x28, false},
    KeyInfo{"`", 53, 0x29, false},
    KeyInfo{",", 54, 0x33, false},
    KeyInfo{".", 55, 0x34, false},
    KeyInfo{"/", 56, 0x35, false},
    KeyInfo{"CapsLock", 57, 0x3A, false},
    KeyInfo{"F1", 58, 0x3B, false},
    KeyInfo{"F2", 59, 0x3C, false},
    KeyInfo{"F3", 60, 0x3D, false},
    KeyInfo{"F4", 61, 0x3E, false},
    KeyInfo{"F5", 62, 0x3F, false},
    KeyInfo{"F6", 63, 0x40, false},
    KeyInfo{"F7", 64, 0x41, false},
    KeyInfo{"F8", 65, 0x42, false},
    KeyInfo{"F9", 66, 0x43, false},
    KeyInfo{"F10", 67, 0x44, false},
    KeyInfo{"F11", 68, 0x57, false},
    KeyInfo{"F12", 69, 0x58, false},
    KeyInfo{"PrintScreen", 70, 0x37, true},
    KeyInfo{"ScrollLock", 71, 0x46, false},
    KeyInfo{"Insert", 73, 0x52, true},
    KeyInfo{"Home", 74, 0x47, true},
    KeyInfo{"PageUp", 75, 0x49, true},
    KeyInfo{"Delete", 76, 0x53, true},
    KeyInfo{"End", 77, 0x4F, true},
    KeyInfo{"PageDown", 78, 0x51, true},
    KeyInfo{"Right", 79, 0x4D, true},
    KeyInfo{"Left", 80, 0x4B, true},
    KeyInfo{"Down", 81, 0x50, true},
    KeyInfo{"Up", 82, 0x48, true},
    KeyInfo{"Numlock", 83, 0x45, false},
    KeyInfo{"Keypad /", 84, 0x35, true},
    KeyInfo{"Keypad *", 85, 0x37, false},
    KeyInfo{"Keypad -", 86, 0x4A, false},
    KeyInfo{"Keypad +", 87, 0x4E, false},
    KeyInfo{"Keypad Enter", 88, 0x1C, true},
    KeyInfo{"Keypad 1", 89, 0x4F, false},
    KeyInfo{"Keypad 2", 90, 0x50, false},
    KeyInfo{"Keypad 3", 91, 0x51, false},
    KeyInfo{"Keypad 4", 92, 0x4B, false},
    KeyInfo{"Keypad 5", 93, 0x4C, false},
    KeyInfo{"Keypad 6", 94, 0x4D, false},
    KeyInfo{"Keypad 7", 95, 0x47, false},
    KeyInfo{"Keypad 8", 96, 0x48, false},
    KeyInfo{"Keypad 9", 97, 0x49, false},
    KeyInfo{"Keypad 0", 98, 0x52, false},
    KeyInfo{"Keypad .", 99, 0x53, false},
    KeyInfo{"Left Ctrl", 224, 0x1D, false},
    KeyInfo{"Left Shift", 225, 0x2A, false},
    KeyInfo{"Left Alt", 226, 0x38, false},
    KeyInfo{"Left GUI", 227, 0x5B, true},
    KeyInfo{"Right Ctrl", 228, 0x1D, true},
    KeyInfo{"Right Shift", 229, 0x36, false},
    KeyInfo{"Right Alt", 230, 0x38, true},
    KeyInfo{"Right GUI", 231, 0x5C, true},
};

// Compares without regard to case, so a script may write "escape" or "a". The lengths must agree
// first, which keeps "F1" from matching "F10" and makes the indexing of `b` in the loop valid.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, and a plain char can be negative
    // for bytes from 0x80 up, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

// The name must be complete: "1" finds the digit in the main row (0x02), while the one on the
// keypad needs "Keypad 1" (0x4F). An empty name matches nothing. The make code alone does not
// identify a key: Return and Keypad Enter share 0x1C and differ in the extended flag, for which
// pushKey sends 0xE0 first. "Up" thus goes out as E0 48 when pressed and E0 C8 when released.
const KeyInfo* findKeyByName(std::string_view name) {
  for (const KeyInfo& key : kKeys) {
    if (sameName(key.name, name)) return &key;
  }
  return nullptr;
}

// Usages are unique in the table, so the first match is the only one. The numbers have gaps, such
// as 50 and 72, so a caller must be ready for null, and the usage cannot serve as an index into
// the table.
const KeyInfo* findKeyByUsage(uint16_t usage) {
  for (const KeyInfo& key : kKeys) {
    if (key.usbUsage == usage) return &key;
  }
  return nullptr;
}

}  // namespace pc
