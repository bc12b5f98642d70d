#pragma once
// Keys by name (SDL scancode names: "Right", "Space", "Left Ctrl", "Q",
// "F1", "Return", "Escape", "Keypad +") with their USB usage and their
// scan code set 1 make code; extended keys send E0 first.
#include <cstdint>
#include <string_view>

namespace pc {

struct KeyInfo {
  const char* name;
  uint16_t usbUsage;  // USB HID usage, which is also the SDL scancode value
  uint8_t makeCode;   // set 1
  bool extended;      // E0 prefix
};

const KeyInfo* findKeyByName(std::string_view name);  // case-insensitive; nullptr if unknown
const KeyInfo* findKeyByUsage(uint16_t usage);

}  // namespace pc
