/*
 * Maps a keyboard scan code to a short label by using the code as the index into a fixed table.
 */
#include "menus/key_names.h"

#include <array>

namespace {

// An entry's position is its scan code, so inserting or dropping one shifts every later name:
// "Tab" sits at 15 and "F11" at 87.
constexpr std::array<const char*, kKeyNameCount> kKeyNames = {
    "",    "Esc", "1",  "2",  "3",   "4",  "5",   "6",   "7",   "8",   "9",   "0",   "-",   "=",   "Bk",
    "Tab", "Q",   "W",  "E",  "R",   "T",  "Y",   "U",   "I",   "O",   "P",   "[",   "]",   "Cr",  "Ctl",
    "A",   "S",   "D",  "F",  "G",   "H",  "J",   "K",   "L",   ";",   "'",   "`",   "Lsh", "\\",  "Z",
    "X",   "C",   "V",  "B",  "N",   "M",  ",",   ".",   "/",   "Rsh", "*",   "Alt", "Spc", "Cap", "F1",
    "F2",  "F3",  "F4", "F5", "F6",  "F7", "F8",  "F9",  "F10", "Num", "Scl", "Hm",  "Up",  "pUp", "-",
    "Lft", "5",   "Rt", "+",  "End", "Dn", "pDn", "Ins", "Del", "",    "",    "",    "F11", "F12",
};

}  // namespace

const char* keyName(uint8_t scanCode) { return scanCode < kKeyNameCount ? kKeyNames[scanCode] : ""; }
