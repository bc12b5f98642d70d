/*
 * Checks the path from key presses to edited text: readKey turns a press into a code, editLine
 * applies such codes to a field until a key ends the edit, and small helpers shift or trim text in
 * place. The key tests queue presses by name first and then call the reader, which takes them in
 * order. Expected results cover the text as well as the code of the key that ended the edit, and a
 * guard area shows that nothing is written behind the field.
 */
#include "devices/key_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "records/action_flags.h"
#include "typed_keys.h"

namespace {

using KeyEntryTest = TypedKeysTest;

TEST_F(KeyEntryTest, ReadKeyTranslatesScanCodes) {
  struct Case {
    const char* key;
    int16_t code;
  };
  // Letters and digits give their own character and keys without a use give 1. The moving and
  // editing keys give 128 plus their scan code: Home is 71, so 199. The keypad's 8 and 2 count as
  // Up and Down.
  const Case cases[] = {
      {"Escape", 27},    {"1", '1'},        {"9", '9'},       {"0", '0'},      {"Backspace", 8}, {"Q", 'Q'},
      {"P", 'P'},        {"A", 'A'},        {"L", 'L'},       {"Z", 'Z'},      {"M", 'M'},       {"Return", 13},
      {".", '.'},        {"Space", ' '},    {"Home", 199},    {"Up", 200},     {"Left", 203},    {"Right", 205},
      {"End", 207},      {"Down", 208},     {"Insert", 210},  {"Delete", 211}, {"F1", 1},        {"F12", 1},
      {"Tab", 1},        {"Left Shift", 1}, {"Left Ctrl", 1}, {"Left Alt", 1}, {"PageUp", 1},    {"PageDown", 1},
      {"Keypad 8", 200}, {"Keypad 2", 208},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A misspelt name is reported as a failure of that case, and the rest are still tried.
    if (!pc::findKeyByName(c.key)) {
      ADD_FAILURE() << "no such key";
      continue;
    }
    type({c.key});
    EXPECT_EQ(readKey(), c.code);
  }
}

TEST_F(KeyEntryTest, ReadKeyClearsTheFlagsButEscapeAndQuit) {
  type({"Left"});
  // Pushed down without a release, so Escape is still held while the later calls run.
  pc::pushKey("Escape", true);
  pc::pushKey("Q", true);
  // Set by hand, as none of the keys pressed here stands for it; it must be gone after the reads.
  ActionFlags.slime = 1;
  readKey();  // the Left press
  readKey();  // Esc, held
  readKey();  // Q
  EXPECT_EQ(ActionFlags.escape, 1);
  EXPECT_EQ(ActionFlags.quit, 1);
  EXPECT_EQ(ActionFlags.slime, 0);
  EXPECT_EQ(ActionFlags.anyKey, 0);
}

TEST_F(KeyEntryTest, EditLine) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int maxLength;
    const char* text;
    int16_t result;
  };
  const std::vector<std::string> full = {"A", "B", "C", "D", "E", "F", "G", "H"};
  // Takes the first list by value, so full can serve several cases unchanged.
  auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The first letter becomes a capital, the others small, and a space an underscore. Typing
  // inserts until Ins is pressed. In a full field the cursor rests on the last letter, not behind
  // it: from Abcdefgh, Left goes to g, Z gives Abcdefzg, and Y then replaces the g, for Abcdefzy.
  const Case cases[] = {
      {"a name with a space", {"A", "N", "N", "Space", "L", "E", "E", "Return"}, 8, "Ann_lee", 13},
      {"full field: typing at the last place replaces it", then(full, {"X", "Return"}), 8, "Abcdefgx", 13},
      {"insert in a full field drops the last", then(full, {"Home", "Right", "Z", "Return"}), 8, "Azbcdefg", 13},
      {"insert at the start of a full field", then(full, {"Home", "Z", "Return"}), 8, "Zabcdefg", 13},
      {"insert before the last of a full field", then(full, {"Left", "Z", "Y", "Return"}), 8, "Abcdefzy", 13},
      {"insert into a full field twice", then(full, {"Home", "Right", "Z", "Y", "Return"}), 8, "Azybcdef", 13},
      {"Home then Del: the new first letter is upper case", {"A", "N", "N", "Home", "Delete", "Return"}, 8, "Nn", 13},
      {"Esc empties the buffer", {"A", "N", "Escape"}, 8, "", 27},
      {"keys without a code change nothing", {"A", "F1", "Tab", "B", "Return"}, 8, "Ab", 13},
      {"Backspace", {"A", "B", "C", "Backspace", "Return"}, 8, "Ab", 13},
      {"Backspace at the start does nothing", {"A", "Home", "Backspace", "Return"}, 8, "A", 13},
      {"overwrite after Ins", {"A", "B", "C", "Home", "Insert", "X", "Return"}, 8, "Xbc", 13},
      {"insert in the middle", {"A", "C", "Left", "B", "Return"}, 8, "Abc", 13},
      {"Del at the end does nothing", {"A", "B", "Delete", "Return"}, 8, "Ab", 13},
      {"End then type appends", {"A", "B", "Home", "End", "C", "Return"}, 8, "Abc", 13},
      {"Up ends the edit", {"A", "Up"}, 8, "A", 200},
      {"Down ends the edit", {"A", "Down"}, 8, "A", 208},
      {"digits and full stops", {"1", ".", "2", "Return"}, 8, "1.2", 13},
      {"one-character field", {"A", "B", "Return"}, 1, "B", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for every case, so that each starts from the fixture's first state and not from
    // what the last edit left.
    SetUp();
    type(c.keys);
    // The field has exactly maxLength + 1 bytes; the guard behind it must
    // stay as it was (the sanitizers watch the heap block too).
    constexpr int kGuard = 4;
    // The field starts without a zero byte, so the expected text also shows that editLine empties
    // it before the first key.
    std::vector<char> memory(c.maxLength + 1 + kGuard, '#');
    char* buffer = memory.data();
    int16_t result = editLine(buffer, 48, 126, c.maxLength);
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(std::string(buffer + c.maxLength + 1, kGuard), std::string(kGuard, '#'));
  }
}

TEST(TextHelpers, TrimTrailing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"word   ", "word"}, {"two words \t\n", "two words"}, {"   ", ""}, {" lead", " lead"}};
  for (auto [in, out] : cases) {
    // The helper writes into the text, so the literal is copied to an array first.
    char text[32];
    std::strcpy(text, in);
    trimTrailing(text);
    EXPECT_STREQ(text, out) << '"' << in << '"';
  }
}

TEST(TextHelpers, DeleteAndInsertMoveTheTerminatorToo) {
  char text[8] = "abc";
  insertBlank(text);
  EXPECT_STREQ(text, " abc");
  deleteFirstChar(text);
  EXPECT_STREQ(text, "abc");
  // The helpers take any place inside a text: here only the tail "c" is shortened, which leaves
  // "ab".
  deleteFirstChar(text + 2);
  EXPECT_STREQ(text, "ab");
  // Two bytes are just enough: the blank takes the first and the zero byte moves to the second.
  char empty[2] = "";
  insertBlank(empty);
  EXPECT_STREQ(empty, " ");
}

}  // namespace
