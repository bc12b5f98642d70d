/*
 * Drives the joystick code through a virtual pad and checks the axis counts, the centre taken at
 * calibration and the action flags a poll writes. A test sets the pad with plug(), gives
 * GameSettings a centre, calls pollJoystick() and compares ActionFlags. The keyboard handler is
 * installed as well because both devices write the same flags: a held key leaves 1 and the stick
 * leaves 2, and several cases check which of them wins. SetUp() must come before keys, flags and
 * centres are set, since it resets them.
 */
#include "devices/joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture_host.h"
#include "devices/keyboard.h"
#include "platform/machine_internal.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "shell/entry.h"

namespace {

// What the host's pad does: connected or not, axes -1 .. 1, buttons bits 0-1.
struct Pad {
  // The order of the fields matters: the cases fill them by position, as {connected, x, y,
  // buttons}.
  bool connected = true;
  double x = 0, y = 0;
  int buttons = 0;
};

// With no stick the axis count runs to 65535, which is -1 once it is held as a signed 16-bit
// number.
constexpr Pad kNoStick{false};
constexpr Pad kAtRest{};

// The movement and slime fields the joystick writes.
struct Flags {
  // In each field 0 is off, 1 comes from a key and 2 from the stick.
  uint16_t up = 0, down = 0, left = 0, right = 0, slime = 0;
  bool operator==(const Flags&) const = default;
};

// Lets a failed comparison print the five values by name.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
  return out << "up " << f.up << " down " << f.down << " left " << f.left << " right " << f.right << " slime "
             << f.slime;
}

Flags flagsNow() { return {ActionFlags.up, ActionFlags.down, ActionFlags.left, ActionFlags.right, ActionFlags.slime}; }

class JoystickTest : public ::testing::Test {
 protected:
  // Also called by hand for each row of the poll table, so it has to restore a fresh start by
  // itself. The keyboard goes in after power-on, which puts the BIOS handler back.
  void SetUp() override {
    powerOn(host);
    installKeyboard();
  }
  static void plug(const Pad& pad) { pc::setGamepad(pad.x, pad.y, pad.buttons, pad.connected); }
  // Returns only when the key's bytes have been taken, so the flag it sets is there before the
  // test goes on.
  static void holdKey(const std::string& key) {
    pc::pushKey(key, true);
    while (pc::keyboardBytePending()) pc::waitForInterrupt();
  }
  CaptureHost host;
};

TEST_F(JoystickTest, AxisCountsFollowTheStick) {
  struct Case {
    const char* name;
    Pad pad;
    uint16_t x, y;
  };
  // The counts are linear in the stick's position, 401 + 380 * axis: -1 gives 21, 0 gives 401 and
  // 1 gives 781.
  const std::vector<Case> cases = {
      {"at rest", kAtRest, 401, 401},
      {"full left and away from the user", {true, -1, -1, 0}, 21, 21},
      {"full right and towards the user", {true, 1, 1, 0}, 781, 781},
      {"no stick: the pulses never end", kNoStick, 65535, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plug(c.pad);
    EXPECT_EQ(readJoystickAxis(0), c.x);
    EXPECT_EQ(readJoystickAxis(1), c.y);
    EXPECT_TRUE(pc::interruptFlag()) << "interrupts are enabled again after the count";
  }
}

TEST_F(JoystickTest, CalibrationTakesTheCountsAtRest) {
  for (const Pad& pad : {kAtRest, kNoStick}) {
    plug(pad);
    calibrateJoystick();
    // The centre is kept in a signed 16-bit field, so the 65535 of a missing stick is stored as
    // -1.
    const int16_t expected = pad.connected ? 401 : -1;
    EXPECT_EQ(GameSettings.joystickCentreX, expected);
    EXPECT_EQ(GameSettings.joystickCentreY, expected);
  }
}

// One poll: the stick at rest counts 401 on both axes.
TEST_F(JoystickTest, PollWritesTwoForWhatTheStickHolds) {
  struct Case {
    const char* name;
    Pad pad;
    int16_t centreX, centreY;
    std::vector<std::string> keysHeld;
    Flags before, after;
  };
  // Left means count < centre - 50 and right or down means count > centre + 50, in signed 16-bit
  // arithmetic. A centre of 452 puts the left edge at 402, so 401 is left; a centre of 350 puts
  // the right edge at 400, so 401 is right. A missing stick counts as -1, which is below 351. A
  // centre of 32,767 has its right edge at 32,817, which wraps to -32,719, so 401 lies beyond both
  // edges.
  const std::vector<Case> cases = {
      {"at rest on its centre", kAtRest, 401, 401, {}, {}, {}},
      {"button 1 jumps", {true, 0, 0, 1}, 401, 401, {}, {}, {.up = 2}},
      {"button 2 pours", {true, 0, 0, 2}, 401, 401, {}, {}, {.slime = 2}},
      {"exactly centre - 50 is still centred", kAtRest, 451, 401, {}, {}, {}},
      {"one below centre - 50 is left", kAtRest, 452, 401, {}, {}, {.left = 2}},
      {"exactly centre + 50 is still centred", kAtRest, 351, 351, {}, {}, {}},
      {"one above centre + 50 is right, and down", kAtRest, 350, 350, {}, {}, {.down = 2, .right = 2}},
      {"pushed away from the user does nothing", {true, 0, -1, 0}, 401, 401, {}, {}, {}},
      {"pulled towards the user is down", {true, 0, 1, 0}, 401, 401, {}, {}, {.down = 2}},
      {"a pulse that never ends is left, not below", kNoStick, 401, 401, {}, {}, {.left = 2}},
      {"no stick on a centre taken without one is centred", kNoStick, -1, -1, {}, {}, {}},
      {"a centre of 32,767 wraps its right edge round", kAtRest, 32767, 401, {}, {}, {.left = 2, .right = 2}},
      {"the joystick clears its own 2s",
       kAtRest,
       401,
       401,
       {},
       {.up = 2, .down = 2, .left = 2, .right = 2, .slime = 2},
       {}},
      {"and leaves the keyboard's 1s",
       kAtRest,
       401,
       401,
       {},
       {.up = 1, .down = 1, .left = 1, .right = 1, .slime = 1},
       {.up = 1, .down = 1, .left = 1, .right = 1, .slime = 1}},
      {"Left key held with the stick pushed right", {true, 1, 0, 0}, 401, 401, {"Left"}, {}, {.left = 1, .right = 2}},
      {"the stick writes 2 over a key's 1", {true, -1, 0, 1}, 401, 401, {"Left", "Up"}, {}, {.up = 2, .left = 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh start, flags and held keys of one row would leak into the next.
    SetUp();
    for (const std::string& key : c.keysHeld) holdKey(key);
    // Or-ed in after the keys, so that a 1 written by a held key is kept beside the row's own
    // starting values.
    ActionFlags.up |= c.before.up;
    ActionFlags.down |= c.before.down;
    ActionFlags.left |= c.before.left;
    ActionFlags.right |= c.before.right;
    ActionFlags.slime |= c.before.slime;
    // The centre is set directly, not by calibration, so that a row can place the edges exactly
    // around the count of 401.
    GameSettings.joystickCentreX = c.centreX;
    GameSettings.joystickCentreY = c.centreY;
    plug(c.pad);
    pollJoystick();
    EXPECT_EQ(flagsNow(), c.after);
  }
}

TEST_F(JoystickTest, ButtonTwoHeldKeepsPouring) {
  GameSettings.joystickCentreX = GameSettings.joystickCentreY = 401;
  plug({true, 0, 0, 2});
  // The button goes down once and stays down: each poll has to give the 2 again from the button's
  // state, with no new press in between.
  for (int pour = 0; pour < 3; ++pour) {
    pollJoystick();
    EXPECT_EQ(ActionFlags.slime, 2) << "poll " << pour;
    clearLatched(ActionFlags.slime);  // the slime action used it
    pc::waitForInterrupt();
  }
  plug(kAtRest);
  pollJoystick();
  EXPECT_EQ(ActionFlags.slime, 0) << "released";
}

TEST_F(JoystickTest, ReleasingTheKeyClearsWhatTheStickAlsoHolds) {
  // The key's break code writes 0 over the joystick's 2; the next poll sets it again.
  GameSettings.joystickCentreX = GameSettings.joystickCentreY = 401;
  plug({true, -1, 0, 0});
  pollJoystick();
  // The press writes 1 over the stick's 2, as no poll runs between the two.
  holdKey("Left");
  EXPECT_EQ(ActionFlags.left, 1);
  pc::pushKey("Left", false);
  while (pc::keyboardBytePending()) pc::waitForInterrupt();
  EXPECT_EQ(ActionFlags.left, 0);
  // The stick has not moved since the first poll, so this 2 comes from its position alone.
  pollJoystick();
  EXPECT_EQ(ActionFlags.left, 2);
}

}  // namespace
