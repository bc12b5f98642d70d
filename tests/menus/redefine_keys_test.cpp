/*
 * Types keys ahead on the emulated keyboard, runs redefineKeys(), which takes them as it waits,
 * and compares the scan codes it leaves in GameSettings. A second test then holds keys down and
 * reads ActionFlags to see which actions they set. The name table behind keyName() is checked on
 * its own, without a keyboard.
 */
#include "menus/redefine_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/key_names.h"
#include "platform/machine.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "typed_keys.h"

namespace {

class RedefineKeysTest : public TypedKeysTest {
 protected:
  // Held down, once the keyboard handler has had it.
  void press(const std::string& key) {
    // Cleared first, so that the wait below ends on this key and not on a flag left by an earlier
    // one.
    ActionFlags.anyKey = 0;
    ASSERT_TRUE(pc::pushKey(key, true));
    while (!ActionFlags.anyKey) pc::waitForInterrupt();
  }
};

TEST_F(RedefineKeysTest, TheFiveKeysAndTheAnswer) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<uint8_t> chosen;  // right, left, up, down, slime
    int16_t inForce;
  };
  const Case cases[] = {
      {"letters, then Y", {"D", "A", "W", "S", "G", "Y"}, {32, 30, 17, 31, 34}, 1},
      {"Left Shift is passed over, Right Shift, Ctrl and F11 taken",
       {"Left Shift", "Right Shift", "Left Ctrl", "F11", "F12", "F1", "Y"},
       {54, 29, 87, 88, 59},
       1},
      {"the grey arrows as the keypad's", {"Right", "Left", "Up", "Down", "Space", "Y"}, {77, 75, 72, 80, 57}, 1},
      {"Esc and Q stay the ways out", {"Escape", "D", "Q", "A", "W", "S", "G", "Y"}, {32, 30, 17, 31, 34}, 1},
      {"any other answer: stored but not in force", {"D", "A", "W", "S", "G", "N"}, {32, 30, 17, 31, 34}, 0},
      {"Enter as the answer", {"D", "A", "W", "S", "G", "Return"}, {32, 30, 17, 31, 34}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture has already run this once for the test; it runs again here so that each row
    // starts from a fresh power-on.
    SetUp();
    // Without the 1, the rows that expect 0 would pass even if the answer were ignored.
    GameSettings.keysRedefined = 1;  // an earlier choice that the answer replaces
    type(c.keys);
    redefineKeys();
    const GameSettingsRecord& s = GameSettings;
    EXPECT_EQ((std::vector<uint8_t>{s.keyRight, s.keyLeft, s.keyUp, s.keyDown, s.keySlime}), c.chosen);
    EXPECT_EQ(s.keysRedefined, c.inForce);
  }
}

TEST_F(RedefineKeysTest, SpaceAsRightMovesRightAndAltStillSlimes) {
  type({"Space", "A", "W", "S", "G", "Y"});
  redefineKeys();
  // Drops whatever the typed keys left in the flags, so that only press() accounts for what
  // follows.
  ActionFlags = ActionFlagSet{};
  press("Space");
  EXPECT_EQ(ActionFlags.right, 1);
  EXPECT_EQ(ActionFlags.slime, 0);
  press("Left Alt");
  EXPECT_EQ(ActionFlags.slime, 1);
}

// Codes without a name give an empty string, not null, which EXPECT_STREQ would tell apart.
TEST(KeyNames, ShortNamesByScanCode) {
  const std::pair<int, const char*> cases[] = {{0, ""},     {1, "Esc"},  {14, "Bk"},  {28, "Cr"},  {41, "`"},
                                               {42, "Lsh"}, {43, "\\"},  {54, "Rsh"}, {57, "Spc"}, {68, "F10"},
                                               {72, "Up"},  {75, "Lft"}, {77, "Rt"},  {80, "Dn"},  {83, "Del"},
                                               {84, ""},    {87, "F11"}, {88, "F12"}, {89, ""},    {200, ""}};
  for (auto [code, name] : cases) EXPECT_STREQ(keyName(static_cast<uint8_t>(code)), name) << code;
}

}  // namespace
