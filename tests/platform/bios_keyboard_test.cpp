/*
 * Pushes named keys into the machine and checks what reaches the program. pushKey() only queues a
 * key; its bytes arrive later, one for each wait, and either the BIOS turns them into words for
 * biosReadKey() or a handler put on the keyboard vector receives them raw.
 */
#include "machine_fixture.h"
#include "platform/bios.h"
#include "platform/interrupts.h"

namespace {

using BiosKeyboardTest = MachineTest;

TEST_F(BiosKeyboardTest, KeysBecomeScanAndAsciiWithShiftStateTracked) {
  struct Case {
    std::vector<const char*> held;  // pressed first, released after
    const char* key;
    // Scan code in the high byte, ASCII in the low one: 0x1E61 is scan code 1E with 'a'. With Alt
    // the low byte is 0.
    uint16_t word;
  };
  for (const Case& c : std::vector<Case>{
           {{}, "A", 0x1E61},
           {{"Left Shift"}, "A", 0x1E41},
           {{"Right Shift"}, "1", 0x0221},
           {{"Left Ctrl"}, "C", 0x2E03},
           {{"Left Alt"}, "X", 0x2D00},
           {{}, "Return", 0x1C0D},
           {{}, "Keypad Enter", 0x1C0D},
           {{}, "Keypad /", 0x352F},
           {{}, "Up", 0x4800},  // grey: E0 48
           {{}, "F1", 0x3B00},
           {{"Right Ctrl"}, "Z", 0x2C1A},
       }) {
    // Starts each row with no shift state or unread key from the row before.
    pc::resetMachine();
    for (const char* key : c.held) pc::pushKey(key, true);
    pc::pushKey(c.key, true);
    pc::pushKey(c.key, false);
    for (const char* key : c.held) pc::pushKey(key, false);
    sendKeys();
    // Fatal on failure, because biosReadKey() would otherwise wait for a key that is not coming.
    ASSERT_TRUE(pc::biosKeyWaiting()) << c.key;
    EXPECT_EQ(pc::biosReadKey(), c.word) << c.key;
    EXPECT_FALSE(pc::biosKeyWaiting()) << c.key;  // modifiers and releases add nothing
  }
}

TEST_F(BiosKeyboardTest, CapsLockTurnsLettersOnly) {
  for (const char* key : {"CapsLock", "B", "2"}) {
    pc::pushKey(key, true);
    pc::pushKey(key, false);
  }
  sendKeys();
  // Scan code 30 with 'B'. The Caps Lock key itself put no word in the buffer, or it would be read
  // here.
  EXPECT_EQ(pc::biosReadKey(), 0x3042);
  EXPECT_EQ(pc::biosReadKey(), 0x0332);
}

TEST_F(BiosKeyboardTest, BufferKeepsSixteenKeysInOrderAndDropsTheRest) {
  const char* keys = "QWERTYUIOPASDFGHJ";  // 17
  // Presses alone are enough, as releases add nothing to the buffer; the last key, J, is the one
  // dropped.
  for (const char* key = keys; *key; ++key) pc::pushKey(std::string(1, *key), true);
  sendKeys();
  for (int i = 0; i < pc::kBiosKeyBufferSize; ++i) {
    ASSERT_TRUE(pc::biosKeyWaiting());
    EXPECT_EQ(pc::biosReadKey() & 0xFF, std::tolower(keys[i]));
  }
  EXPECT_FALSE(pc::biosKeyWaiting());
}

TEST_F(BiosKeyboardTest, ReadKeyWaitsForTheKeyToArrive) {
  pc::pushKey("Escape", true);
  EXPECT_FALSE(pc::biosKeyWaiting());  // not before a wait has sent it
  EXPECT_EQ(pc::biosReadKey(), 0x011B);
}

// At file level because the handler is a plain function without arguments. It outlives a test, so
// each user clears it first.
std::vector<uint8_t> received;

void ownKeyboardHandler() {
  received.push_back(pc::inp(0x60));
  // The end-of-interrupt command; until it is given, a PC's interrupt controller holds back
  // further keyboard interrupts.
  pc::outp(0x20, 0x20);
}

TEST_F(BiosKeyboardTest, ReplacedVectorGetsEveryByteAndTheBufferStaysEmpty) {
  struct Case {
    const char* key;
    std::vector<uint8_t> bytes;  // press, then release
  };
  pc::setVector(pc::kKeyboardVector, ownKeyboardHandler);
  // A release is the press code with bit 7 set, 4D becoming CD, and the grey keys send E0 before
  // both.
  for (const Case& c : std::vector<Case>{{"Right", {0xE0, 0x4D, 0xE0, 0xCD}},
                                         {"Keypad 6", {0x4D, 0xCD}},
                                         {"Right Ctrl", {0xE0, 0x1D, 0xE0, 0x9D}},
                                         {"Left Ctrl", {0x1D, 0x9D}},
                                         {"Delete", {0xE0, 0x53, 0xE0, 0xD3}},
                                         {"Space", {0x39, 0xB9}}}) {
    received.clear();
    EXPECT_TRUE(pc::pushKey(c.key, true));
    EXPECT_TRUE(pc::pushKey(c.key, false));
    sendKeys();
    EXPECT_EQ(received, c.bytes) << c.key;
  }
  EXPECT_FALSE(pc::pushKey("NoSuchKey", true));
  // The BIOS handler was replaced, so nothing filled its buffer.
  EXPECT_FALSE(pc::biosKeyWaiting());
}

TEST_F(BiosKeyboardTest, EachWaitSendsOneByte) {
  pc::setVector(pc::kKeyboardVector, ownKeyboardHandler);
  received.clear();
  pc::pushKey("Up", true);
  pc::waitForInterrupt();
  EXPECT_EQ(received, std::vector<uint8_t>{0xE0});
  pc::waitForInterrupt();
  EXPECT_EQ(received, (std::vector<uint8_t>{0xE0, 0x48}));
}

}  // namespace
