/*
 * Drives the emulated game port through port 201h and checks what a program reading it would see.
 * A write to the port fires the axis pulses, and each axis bit stays set until its pulse ends, so
 * a position is the number of reads that takes. The tests set a stick with setGamepad, then count
 * reads, look at the button bits, or compare the readsWhileSet shortcut with a plain loop of
 * reads.
 */
#include <vector>

#include "machine_fixture.h"

namespace {

// The counting loop the game runs: reads of port 201h until the axis bit drops.
int readAxis(int axis) {
  uint8_t mask = static_cast<uint8_t>(1 << axis);
  // A pulse still running from an earlier measurement is read out first, so the write below starts
  // from a clear bit. The bound ends this loop when no stick is connected and the bit never drops.
  for (int reads = 0; reads < 65535 && (pc::inp(0x201) & mask); ++reads) {
  }
  pc::outp(0x201, 0);
  int count = 0;
  // The read that finds the bit clear is counted too, so the result is at least 1 and at most
  // 65535.
  do {
    ++count;
  } while ((pc::inp(0x201) & mask) && count < 65535);
  return count;
}

using GamePortTest = MachineTest;

TEST_F(GamePortTest, AxisCountsGrowToTheRightAndTowardsTheUser) {
  pc::setGamepad(0, 0, 0, true);
  int centreX = readAxis(0), centreY = readAxis(1);
  EXPECT_GT(centreX, 200);
  EXPECT_LT(centreX, 600);
  EXPECT_EQ(centreY, centreX);
  struct Case {
    double x, y;
    int minimumX, maximumX;  // around the centre, with the game's dead zone of 50
  };
  // A push of -0.2 must land more than 50 counts below the centre, outside the dead zone, while
  // 0.05 must stay within 50 above it.
  for (const Case& c : {Case{-1, 0, 1, centreX - 300}, Case{1, 1, centreX + 300, 2000},
                        Case{-0.2, 0, centreX - 120, centreX - 51}, Case{0.05, 0, centreX + 1, centreX + 50}}) {
    pc::setGamepad(c.x, c.y, 0, true);
    int x = readAxis(0);
    EXPECT_GE(x, c.minimumX) << c.x;
    EXPECT_LE(x, c.maximumX) << c.x;
    if (c.y > 0) {
      EXPECT_GT(readAxis(1), centreY + 300);
    }
  }
}

TEST_F(GamePortTest, ButtonsReadActiveLowAndNoStickNeverEndsItsPulse) {
  struct Case {
    int buttons;
    bool connected;
    uint8_t bits;  // bits 4 and 5
  };
  // A held button clears its bit: button value 1 turns 0x30 into 0x20, and 2 turns it into 0x10.
  // Without a stick both bits stay set, even with buttons given as held.
  for (const Case& c :
       {Case{0, true, 0x30}, Case{1, true, 0x20}, Case{2, true, 0x10}, Case{3, true, 0x00}, Case{3, false, 0x30}}) {
    pc::setGamepad(0, 0, c.buttons, c.connected);
    EXPECT_EQ(pc::inp(0x201) & 0x30, c.bits) << c.buttons << c.connected;
  }
  // The last case left the stick disconnected, so the count runs to its bound.
  EXPECT_EQ(readAxis(0), 65535);
}

// The loop readsWhileSet stands for, one inp() at a time.
int readsOneByOne(uint8_t mask, uint16_t limit) {
  // Counts the read that ends the loop, so an empty mask gives 1 and a limit of 0 gives 0 without
  // touching the port.
  int reads = 0;
  while (reads < limit) {
    ++reads;
    if ((pc::inp(0x201) & mask) == 0) break;
  }
  return reads;
}

TEST_F(GamePortTest, ACountingLoopAnsweredAtOnceMatchesItsReadsOneByOne) {
  struct Case {
    const char* name;
    bool connected;
    double x, y;
    int buttons;
    int readsBefore;  // after the write that fires the pulses
    uint8_t mask;
    uint16_t limit;
  };
  const std::vector<Case> cases = {
      {"X at rest", true, 0, 0, 0, 0, 1, 65535},
      {"Y full down", true, 0, 1, 0, 0, 2, 65535},
      {"X half run out", true, 1, -1, 0, 300, 1, 65535},
      {"Y while X is longer", true, 1, -1, 0, 0, 2, 65535},
      {"both axes: the longer one counts", true, -1, 0.5, 0, 0, 3, 65535},
      {"the pulse ended before the loop", true, -1, -1, 0, 100, 1, 65535},
      {"cut short by the limit", true, 1, 1, 0, 0, 1, 100},
      {"a limit of one read", true, 1, 1, 0, 0, 1, 1},
      {"no read at all", true, 1, 1, 0, 0, 1, 0},
      {"no stick: the pulse never ends", false, 0, 0, 0, 0, 1, 65535},
      {"a button held ends the loop at once", true, 0, 0, 1, 0, 0x10, 65535},
      {"a button up runs to the limit", true, 0, 0, 0, 0, 0x10, 500},
      {"stick B is never there", true, 0, 0, 0, 0, 4, 700},
      {"an empty mask", true, 0, 0, 0, 0, 0, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count, then the reads each axis has left as the next loops see them.
    std::vector<int> fast, slow;
    // Both ways start from a reset machine with the same stick and the same earlier reads, so any
    // difference comes from the loop itself.
    for (bool atOnce : {true, false}) {
      pc::resetMachine();
      pc::setGamepad(c.x, c.y, c.buttons, c.connected);
      pc::outp(0x201, 0);
      for (int i = 0; i < c.readsBefore; ++i) pc::inp(0x201);
      std::vector<int>& seen = atOnce ? fast : slow;
      seen.push_back(atOnce ? pc::readsWhileSet(0x201, c.mask, c.limit) : readsOneByOne(c.mask, c.limit));
      // These follow-up loops show whether the shortcut used up as much of both pulses as real
      // reads would. The limit of 2000 ends them when a pulse never does.
      seen.push_back(readsOneByOne(2, 2000));
      seen.push_back(readsOneByOne(1, 2000));
    }
    EXPECT_EQ(fast, slow);
  }
}

TEST_F(GamePortTest, PulseHasEndedAfterAWait) {
  pc::setGamepad(1, 1, 0, true);
  pc::outp(0x201, 0);
  EXPECT_EQ(pc::inp(0x201) & 3, 3);
  // No reads happen between the two checks, so the wait alone must end both pulses.
  pc::waitForInterrupt();
  EXPECT_EQ(pc::inp(0x201) & 3, 0);
}

}  // namespace
