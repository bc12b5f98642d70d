// The BIOS keyboard handler: scan codes become key words (scan << 8 |
// ASCII) in the BIOS buffer, US layout, with Shift, Ctrl, Alt and Caps Lock
// tracked as the BIOS does.
#include <array>
#include <cctype>

#include "platform/bios.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"
#include "platform/wait.h"

namespace pc {
namespace {

// ASCII by make code 00h-39h, unshifted and shifted; 0 for keys without one.
constexpr char kPlain[] =
    "\0\x1b"
    "1234567890-=\b\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 ";
constexpr char kShifted[] =
    "\0\x1b"
    "!@#$%^&*()_+\b\0"
    "QWERTYUIOP{}\r\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0*\0 ";
constexpr int kTranslatedCodes = 0x3A;
static_assert(sizeof(kPlain) == kTranslatedCodes + 1 && sizeof(kShifted) == kTranslatedCodes + 1);

constexpr uint8_t kLeftShift = 0x2A, kRightShift = 0x36, kCtrl = 0x1D, kAlt = 0x38, kCapsLock = 0x3A;

struct KeyboardState {
  std::array<uint16_t, kBiosKeyBufferSize> buffer{};
  int head = 0, count = 0;
  bool leftShift = false, rightShift = false, ctrl = false, alt = false, capsLock = false;
  bool extendedNext = false;  // an E0 prefix came in
};

KeyboardState state;

// The key word for a make code, or 0 when the key puts nothing in the buffer.
uint16_t keyWord(uint8_t code, bool extended) {
  uint16_t scan = static_cast<uint16_t>(code << 8);
  if (extended && code == 0x1C) return 0x1C0D;  // keypad Enter
  if (extended && code == 0x35) return 0x352F;  // keypad /
  if (extended && code == 0x37) return 0;       // Print Screen
  if (code >= kTranslatedCodes) {
    if (code == 0x4A) return 0x4A2D;  // keypad -
    if (code == 0x4E) return 0x4E2B;  // keypad +
    bool known = (code >= 0x3B && code <= 0x53) || code == 0x57 || code == 0x58;
    return known && code != 0x45 && code != 0x46 ? scan : 0;  // function and navigation keys
  }
  char ascii = kPlain[code];
  if (ascii == 0 && code != 0) return 0;  // a shift key
  bool letter = std::isalpha(static_cast<unsigned char>(ascii)) != 0;
  bool shift = state.leftShift || state.rightShift;
  if (state.alt) return scan;
  if (state.ctrl) return letter ? static_cast<uint16_t>(scan | (ascii - 'a' + 1)) : scan;
  if (letter && state.capsLock) shift = !shift;
  return static_cast<uint16_t>(scan | static_cast<uint8_t>(shift ? kShifted[code] : ascii));
}

void store(uint16_t word) {
  if (word == 0 || state.count == kBiosKeyBufferSize) return;  // a full buffer drops the key
  state.buffer[(state.head + state.count) % kBiosKeyBufferSize] = word;
  ++state.count;
}

void takeByte(uint8_t byte) {
  if (byte == 0xE0) {
    state.extendedNext = true;
    return;
  }
  bool extended = state.extendedNext;
  state.extendedNext = false;
  bool pressed = (byte & 0x80) == 0;
  uint8_t code = byte & 0x7F;
  switch (code) {
    case kLeftShift:
      if (!extended) state.leftShift = pressed;  // E0 2A is a grey key's fake shift
      return;
    case kRightShift:
      if (!extended) state.rightShift = pressed;
      return;
    case kCtrl:
      state.ctrl = pressed;
      return;
    case kAlt:
      state.alt = pressed;
      return;
    case kCapsLock:
      if (pressed) state.capsLock = !state.capsLock;
      return;
    default:
      if (pressed) store(keyWord(code, extended));
  }
}

}  // namespace

void biosKeyboardInterrupt() {
  uint8_t byte = inp(0x60);
  uint8_t control = inp(0x61);
  outp(0x61, control | 0x80);
  outp(0x61, control & 0x7F);
  takeByte(byte);
  outp(0x20, 0x20);
}

bool biosKeyWaiting() { return state.count > 0; }

uint16_t biosReadKey() {
  while (!biosKeyWaiting()) waitForKeyboard();
  uint16_t word = state.buffer[state.head];
  state.head = (state.head + 1) % kBiosKeyBufferSize;
  --state.count;
  return word;
}

void resetBiosKeyboard() { state = KeyboardState{}; }

}  // namespace pc
