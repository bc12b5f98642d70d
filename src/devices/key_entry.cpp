/*
 * Turns the scan codes that the keyboard interrupt leaves in ActionFlags into key codes, and
 * builds a line of text from them. editLine takes one code at a time from readKey, hands it to
 * LineEdit::apply and redraws the field until apply returns false. The caller's buffer holds the
 * text itself; LineEdit adds the cursor, the length and the insert mode. Between keys the buffer
 * may lack its end byte, so steps that need a C string write it first.
 */
#include "devices/key_entry.h"

#include <array>
#include <cctype>
#include <cstring>

#include "kits/graphics/graphics.h"
#include "platform/wait.h"
#include "records/action_flags.h"

namespace {

constexpr std::array<int16_t, 128> makeKeyCodes() {
  std::array<int16_t, 128> codes{};
  codes.fill(keycode::kOther);
  codes[1] = keycode::kEscape;
  for (int i = 0; i < 9; ++i) codes[2 + i] = static_cast<int16_t>('1' + i);
  codes[11] = '0';
  codes[14] = keycode::kBackspace;
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const int starts[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i]; ++i) codes[starts[r] + i] = static_cast<unsigned char>(rows[r][i]);
  codes[28] = keycode::kEnter;
  codes[52] = '.';
  codes[57] = ' ';
  // Adding 128 lifts these above the printable range, so apply never takes them for text: 72 would
  // be 'H' but becomes 200, kUp.
  for (int scan : {71, 72, 75, 77, 79, 80, 82, 83}) codes[scan] = static_cast<int16_t>(scan + 128);
  return codes;
}

constexpr std::array<int16_t, 128> kKeyCodes = makeKeyCodes();

// A typed key may have set a game flag as well, as Space does with slime; without this the flag
// would still stand after the key was read.
void clearFlagsAfterKey() {
  ActionFlagSet& f = ActionFlags;
  for (uint16_t* flag : {&f.up, &f.down, &f.left, &f.right, &f.refillKey, &f.warpKeyA, &f.warpKeyB, &f.slime, &f.help,
                         &f.words, &f.sound, &f.faster, &f.slower})
    *flag = 0;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The editor's state between keys.
struct LineEdit {
  char* text;
  int maxLength;
  // With maxLength of 1 or more, cursor stays within 0 to length and never passes lastPosition(),
  // so type() writes inside the field.
  int cursor = 0;
  int length = 0;
  bool insertMode = true;

  int lastPosition() const { return maxLength - 1; }

  void type(char c) {
    if (c == ' ') c = '_';
    c = cursor == 0 ? upper(c) : lower(c);
    if (insertMode && cursor < length) {
      if (length < maxLength) {
        // insertBlank measures with strlen, so the end byte must stand at the old length before
        // the tail moves up by one.
        text[length++] = '\0';
      } else {
        text[length - 1] = '\0';  // a full field drops its last character
      }
      insertBlank(text + cursor);
    } else if (cursor == length && length < maxLength) {
      ++length;
    }
    text[cursor] = c;
    if (cursor < lastPosition()) ++cursor;
  }

  void erase(int position) {
    text[length] = '\0';
    deleteFirstChar(text + position);
    --length;
  }

  // False when the key ends the edit.
  bool apply(int16_t key) {
    if (key >= 32 && key <= 126) {
      type(static_cast<char>(key));
      return true;
    }
    switch (key) {
      case keycode::kBackspace:
        if (cursor > 0) {
          erase(cursor - 1);
          --cursor;
        }
        break;
      case keycode::kDelete:
        if (cursor < length) erase(cursor);
        break;
      case keycode::kLeft:
        if (cursor > 0) --cursor;
        break;
      case keycode::kRight:
        if (cursor < length && cursor < lastPosition()) ++cursor;
        break;
      case keycode::kHome:
        cursor = 0;
        break;
      case keycode::kEnd:
        cursor = length < lastPosition() ? length : lastPosition();
        break;
      case keycode::kInsert:
        insertMode = !insertMode;
        break;
      case keycode::kEnter:
      case keycode::kUp:
      case keycode::kDown:
        text[length] = '\0';
        return false;
      case keycode::kEscape:
        text[0] = '\0';
        return false;
      default:
        break;
    }
    return true;
  }

  void redraw(int x, int y) {
    gfx::drawRect(x, y, x + 8 * maxLength + 2, y + 8, 2);
    text[length] = '\0';
    // An insertion at the front pushes the old capital to place 1: X typed before Cat gives XCat
    // with the cursor at 1, and this pass makes it Xcat.
    for (int i = 1; i <= cursor && i < length; ++i) text[i] = lower(text[i]);
    if (length > 0) text[0] = upper(text[0]);
    gfx::drawText(x, y, text);
    gfx::drawSquare(x + 8 * cursor, y, 8, 1);
  }
};

}  // namespace

int16_t keyCodeOf(uint8_t scanCode) { return kKeyCodes[scanCode & 0x7F]; }

int16_t readKey() {
  while (!ActionFlags.anyKey) pc::waitForKeyboard();
  int16_t code = keyCodeOf(ActionFlags.lastScanCode);
  ActionFlags.anyKey = 0;
  clearFlagsAfterKey();
  return code;
}

int16_t editLine(char* buffer, int x, int y, int maxLength) {
  LineEdit edit{buffer, maxLength};
  buffer[0] = '\0';
  gfx::drawSquare(x, y, 8, 1);
  // A press made before the field appeared must not count as its first letter.
  ActionFlags.anyKey = 0;
  for (;;) {
    int16_t key = readKey();
    if (!edit.apply(key)) return key;
    edit.redraw(x, y);
  }
}

// Cuts bytes of 32 and below; the cast keeps bytes from 128 up, which a signed char would make
// negative. Blanks typed in editLine stay, since they are stored as '_'.
void trimTrailing(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= 32) text[--n] = '\0';
}

void deleteFirstChar(char* text) { std::memmove(text, text + 1, std::strlen(text)); }

// Needs one free byte after the end byte, which moves up with the text.
void insertBlank(char* text) {
  std::memmove(text + 1, text, std::strlen(text) + 1);
  text[0] = ' ';
}
