#pragma once
// Keys and lines of text read from what the keyboard handler leaves in
// ActionFlags; the BIOS keyboard is not used while the game runs.
#include <cstdint>

namespace keycode {
constexpr int16_t kOther = 1;
constexpr int16_t kBackspace = 8;
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kHome = 199;
constexpr int16_t kUp = 200;
constexpr int16_t kLeft = 203;
constexpr int16_t kRight = 205;
constexpr int16_t kEnd = 207;
constexpr int16_t kDown = 208;
constexpr int16_t kInsert = 210;
constexpr int16_t kDelete = 211;
}  // namespace keycode

// The code of a scan code (bit 7 clear): digits, upper-case letters, '.',
// space, Enter, Esc, Backspace, navigation keys as scan code + 128, else 1.
int16_t keyCodeOf(uint8_t scanCode);

// Waits for a key press and gives its code. Clears anyKey and every held or
// latched flag but escape and quit.
int16_t readKey();

// One-line editor: the first letter upper case, the rest lower case, spaces
// stored as '_'. `buffer` holds maxLength + 1 bytes. Returns the key that
// ended the edit: Enter, Up, Down, or Esc (the buffer is then empty).
int16_t editLine(char* buffer, int x, int y, int maxLength);

void trimTrailing(char* text);
void deleteFirstChar(char* text);
void insertBlank(char* text);
