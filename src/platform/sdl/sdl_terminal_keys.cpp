/*
 * Reads waiting bytes from standard input and turns each one that has a key into a press and an
 * immediate release. Both cases of a letter give the same key, with no Shift sent, and bytes
 * without a key are dropped.
 */
#include "platform/sdl/sdl_terminal_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>

#include "platform/machine.h"

namespace pc {

const char* keyNameForCharacter(char c) {
  static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Made unsigned first, since the character tests are undefined for most negative values.
  const auto byte = static_cast<unsigned char>(c);
  if (std::isalpha(byte)) return kLetters[std::toupper(byte) - 'A'];
  if (std::isdigit(byte)) return kDigits[byte - '0'];
  switch (byte) {
    case '\n':
      return "Return";
    case ' ':
      return "Space";
    case '.':
      return ".";
    case 27:
      return "Escape";
    case 8:
    case 127:
      return "Backspace";
    default:
      return nullptr;
  }
}

void TerminalKeys::poll() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // The zero timeout looks without waiting. A closed stdin keeps reporting itself ready, so the
  // flag also stops later polls from reading it again.
  while (!ended_ && ::poll(&input, 1, 0) > 0) {
    char bytes[64];
    const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) {
      ended_ = true;
      return;
    }
    for (ssize_t i = 0; i < got; ++i) {
      if (const char* key = keyNameForCharacter(bytes[i])) {
        pushKey(key, true);
        pushKey(key, false);
      }
    }
  }
}

}  // namespace pc
