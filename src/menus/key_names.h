#pragma once
// The names shown for the keys a player picks, by scan code 0-88.
#include <cstdint>

constexpr int kKeyNameCount = 89;
constexpr uint8_t kEscapeScanCode = 1;
constexpr uint8_t kQuitScanCode = 16;  // Q
constexpr uint8_t kLeftShiftScanCode = 42;

// The key's short name ("Esc", "Lft", "F11", "A"); empty for codes without one.
const char* keyName(uint8_t scanCode);
