/*
 * Feeds scan codes to the installed keyboard handler and checks the action flags it writes, with
 * default and with redefined keys. Most tests push raw bytes through send(), which waits after
 * each byte so that the handler has taken it before the flags are read. The last two tests push
 * named keys instead and look at the BIOS buffer, which has to stay empty while this handler is in
 * place.
 */
#include "devices/keyboard.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "capture_host.h"
#include "platform/bios.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "shell/entry.h"

namespace {

using Field = uint16_t ActionFlagSet::*;

// The field is a pointer to member, so one table can check different flags; the name is there only
// for the failure message.
struct Expect {
  const char* name;
  Field field;
  uint16_t value;
};

// Filled by position, with right before left: the first value is the up key and the fifth the
// slime key. A 0 stands for a key the case does not set.
struct CustomKeys {
  uint8_t up = 0, down = 0, right = 0, left = 0, slime = 0;
};

struct KeyCase {
  const char* name;
  std::vector<uint8_t> bytes;
  std::vector<Expect> expect;
  bool custom = false;
  CustomKeys keys{};
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    powerOn(host);
    installKeyboard();
  }
  // Bytes go in as the controller would send them: a release is the press code with bit 7 set, so
  // Space is 0x39 and then 0xB9.
  void send(const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
      pc::pushScanCode(b);
      pc::waitForInterrupt();  // the controller sends one byte a wait
    }
  }
  CaptureHost host;
};

const Expect up1{"up", &ActionFlagSet::up, 1}, up0{"up", &ActionFlagSet::up, 0};
const Expect slime1{"slime", &ActionFlagSet::slime, 1}, slime0{"slime", &ActionFlagSet::slime, 0};

TEST_F(KeyboardTest, ScanCodesSetTheirFields) {
  const CustomKeys aIsUp{0x1E, 0, 0, 0, 0};
  const CustomKeys slimeOnA{0, 0, 0, 0, 0x1E};
  const CustomKeys slimeOnQ{0, 0, 0, 0, 0x10};
  // Held actions fall back to 0 on release, as Esc does with 0x01, 0x81. Latched ones stay: Q is
  // 0x10, 0x90 and quit is still 1 afterwards, and slime behaves the same. The prefix 0xE0 has bit
  // 7 set, which is why it reads as a release when it comes alone.
  const std::vector<KeyCase> cases = {
      {"Left held, Space pressed and released", {0x4B, 0x39, 0xB9}, {{"left", &ActionFlagSet::left, 1}, slime1}},
      {"Esc held", {0x01}, {{"escape", &ActionFlagSet::escape, 1}}},
      {"Esc released", {0x01, 0x81}, {{"escape", &ActionFlagSet::escape, 0}}},
      {"Q stays latched after its release", {0x10, 0x90}, {{"quit", &ActionFlagSet::quit, 1}}},
      {"grey Up arrow", {0xE0, 0x48}, {up1}},
      {"grey Up arrow released", {0xE0, 0x48, 0xE0, 0xC8}, {up0}},
      {"E0 alone reads as a release and changes nothing",
       {0xE0},
       {{"lastWasPress", &ActionFlagSet::lastWasPress, 0}, {"anyKey", &ActionFlagSet::anyKey, 0}}},
      {"right Ctrl jumps like left Ctrl", {0xE0, 0x1D}, {up1}},
      {"F7 asks for help", {0x41}, {{"help", &ActionFlagSet::help, 1}}},
      {"keypad + is faster", {0x4E}, {{"faster", &ActionFlagSet::faster, 1}}},
      {"keypad - is slower", {0x4A}, {{"slower", &ActionFlagSet::slower, 1}}},
      {"a release alone is no key", {0x9E}, {{"anyKey", &ActionFlagSet::anyKey, 0}}},
      {"Enter is a key but no action", {0x1C}, {{"anyKey", &ActionFlagSet::anyKey, 1}, up0}},
      {"custom up key", {0x1E}, {up1}, true, aIsUp},
      {"custom up key released", {0x1E, 0x9E}, {up0}, true, aIsUp},
      {"Ctrl still jumps beside a custom up key", {0x1D}, {up1}, true, aIsUp},
      {"Up arrow still jumps beside a custom up key", {0x48}, {up1}, true, aIsUp},
      {"without the flag the custom key does nothing", {0x1E}, {up0}, false, aIsUp},
      {"custom slime key on its press", {0x1E}, {slime1}, true, slimeOnA},
      {"custom slime key on its release only", {0x9E}, {slime0}, true, slimeOnA},
      {"a default key made custom does only its custom action",
       {0x10},
       {slime1, {"quit", &ActionFlagSet::quit, 0}},
       true,
       slimeOnQ},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Set after SetUp(), which resets the settings, and before the first byte, which is judged by
    // them.
    GameSettings.keysRedefined = c.custom;
    GameSettings.keyUp = c.keys.up;
    GameSettings.keySlime = c.keys.slime;
    send(c.bytes);
    for (const Expect& e : c.expect) EXPECT_EQ(ActionFlags.*e.field, e.value) << e.name;
  }
}

TEST_F(KeyboardTest, LastScanCodeDropsTheReleaseBit) {
  // 0xC8 is 0x48 with bit 7 set; the code is kept without that bit, and lastWasPress tells the two
  // apart.
  send({0x48, 0xC8});
  EXPECT_EQ(ActionFlags.lastScanCode, 0x48);
  EXPECT_EQ(ActionFlags.lastWasPress, 0);
}

TEST_F(KeyboardTest, InstallingClearsTheFlagsButKeepsTheLastKey) {
  send({0x10, 0x4B});
  // Installed a second time without a power-on, so whatever survives was kept by installKeyboard()
  // itself.
  installKeyboard();
  EXPECT_EQ(ActionFlags.quit, 0);
  EXPECT_EQ(ActionFlags.left, 0);
  EXPECT_EQ(ActionFlags.anyKey, 1);
  EXPECT_EQ(ActionFlags.lastScanCode, 0x4B);
  EXPECT_EQ(ActionFlags.lastWasPress, 1);
}

TEST_F(KeyboardTest, KeysNeverReachTheBiosBuffer) {
  for (const char* key : {"A", "Q", "Return", "Space", "Up"}) {
    pc::pushKey(key, true);
    pc::pushKey(key, false);
  }
  // Five presses and five releases at a byte a wait; 30 waits leave room to spare.
  for (int i = 0; i < 30; ++i) pc::waitForInterrupt();
  // 0x48 belongs to Up, the last key pushed. This shows that the bytes did arrive, without which
  // an empty BIOS buffer would prove nothing.
  EXPECT_EQ(ActionFlags.lastScanCode, 0x48);
  EXPECT_FALSE(pc::biosKeyWaiting());
}

TEST_F(KeyboardTest, InstallingEmptiesTheBiosBuffer) {
  SetUp();
  powerOn(host);  // the BIOS handler again
  pc::pushKey("A", true);
  pc::pushKey("A", false);
  for (int i = 0; i < 4; ++i) pc::waitForInterrupt();
  // The buffer must hold a key first, or finding it empty after the install would mean nothing.
  ASSERT_TRUE(pc::biosKeyWaiting());
  installKeyboard();
  EXPECT_FALSE(pc::biosKeyWaiting());
}

}  // namespace
