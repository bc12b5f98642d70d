// The 8253 timer: channel 0 paces the timer interrupt, channel 2 drives the
// speaker. Only what the program and the BIOS use is modelled: lobyte,
// hibyte and lobyte/hibyte access, counter latching for reads, and the
// interrupt schedule of channel 0.
#include <array>

#include "platform/inspect.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// The values are bits 4-5 of the control byte, so writeControl() can store them unchanged.
enum Access : uint8_t { kLatch = 0, kLowOnly = 1, kHighOnly = 2, kLowThenHigh = 3 };

struct Channel {
  uint32_t divisor = 65536;  // a count of 0 means 65536
  uint8_t access = kLowThenHigh;
  bool highByteNext = false;  // lobyte/hibyte flip-flop for writes
  uint8_t lowByte = 0;
  uint64_t countStart = 0;  // machine time the current period began
  bool latched = false;
  uint16_t latchedCount = 0;
  bool latchHighNext = false;  // flip-flop for reads
};

std::array<Channel, 3> channels;
// Equals channel 0's countStart plus its divisor after every function here; code that changes one
// must keep the others in step.
uint64_t nextTick = 65536;

// Counts down from the divisor and starts over after 1: with a divisor of 100 and 250 clocks
// elapsed it gives 50. A full 65536 becomes 0 in 16 bits. The time must not lie before countStart,
// as the difference is unsigned.
uint16_t currentCount(const Channel& channel) {
  uint64_t elapsed = machineTime() - channel.countStart;
  return static_cast<uint16_t>(channel.divisor - elapsed % channel.divisor);
}

// Starts a new period at once. For channel 0 this also moves the next interrupt, so the one due
// under the old divisor no longer comes at its old time.
void loadCount(int index, uint16_t count) {
  Channel& channel = channels[index];
  channel.divisor = count == 0 ? 65536 : count;
  channel.countStart = machineTime();
  if (index == 0) {
    nextTick = channel.countStart + channel.divisor;
  } else if (index == 2) {
    speakerSetDivisor(channel.divisor);
  }
}

void writeControl(uint8_t value) {
  // The top two bits choose the channel: B6h is channel 2 with access 3, low byte then high byte.
  // The low four bits are ignored.
  int index = value >> 6;
  if (index == 3) return;  // read-back is not on the 8253
  Channel& channel = channels[index];
  uint8_t access = (value >> 4) & 3;
  if (access == kLatch) {
    channel.latched = true;
    channel.latchedCount = currentCount(channel);
    // The first read after a latch gives the low byte, even if an earlier pair was left half read.
    channel.latchHighNext = false;
    return;
  }
  channel.access = access;
  channel.highByteNext = false;
  channel.latchHighNext = false;
}

void writeCount(int index, uint8_t value) {
  Channel& channel = channels[index];
  switch (channel.access) {
    case kLowOnly:
      loadCount(index, value);
      break;
    case kHighOnly:
      loadCount(index, static_cast<uint16_t>(value << 8));
      break;
    default:
      // The old divisor stays in force until the high byte arrives: 34h and then 12h load 1234h,
      // 4660 clocks.
      if (!channel.highByteNext) {
        channel.lowByte = value;
        channel.highByteNext = true;
      } else {
        channel.highByteNext = false;
        loadCount(index, static_cast<uint16_t>(value << 8 | channel.lowByte));
      }
  }
}

uint8_t readCount(int index) {
  Channel& channel = channels[index];
  uint16_t count = channel.latched ? channel.latchedCount : currentCount(channel);
  bool high = channel.access == kHighOnly;
  if (channel.access == kLowThenHigh) {
    high = channel.latchHighNext;
    channel.latchHighNext = !high;
  }
  // A latched count is held until its high byte is read, so both halves belong to the same moment;
  // with one-byte access a single read releases it.
  if (high || channel.access != kLowThenHigh) channel.latched = false;
  return static_cast<uint8_t>(high ? count >> 8 : count & 0xFF);
}

}  // namespace

void pitWrite(uint16_t port, uint8_t value) {
  if (port == 0x43) {
    writeControl(value);
  } else if (port >= 0x40 && port <= 0x42) {
    writeCount(port - 0x40, value);
  }
}

uint8_t pitRead(uint16_t port) { return port >= 0x40 && port <= 0x42 ? readCount(port - 0x40) : 0xFF; }

uint32_t pitDivisor(int channel) { return channels[channel].divisor; }

uint64_t pitNextTick() { return nextTick; }

void pitTickDelivered() {
  // Counts on from the time the tick was due, not from now, so late delivery does not make the
  // timer drift.
  channels[0].countStart = nextTick;
  nextTick += channels[0].divisor;
}

void pitDropLateTicks(uint64_t now, uint64_t maxLate) {
  if (now <= nextTick + maxLate) return;
  uint64_t divisor = channels[0].divisor;
  // Rounds up to the fewest whole periods that bring the lateness within maxLate. With a divisor
  // of 100, nextTick 1000, now 1550 and maxLate 200 it is 449 / 100 = 4, so the next tick is 1400,
  // 150 late.
  uint64_t periods = (now - maxLate - nextTick + divisor - 1) / divisor;
  nextTick += periods * divisor;
  channels[0].countStart = nextTick - divisor;
}

void resetPit() {
  channels = {};
  // The power-on time must already be set when this runs.
  uint64_t start = powerOnTime();
  for (Channel& channel : channels) channel.countStart = start;
  nextTick = start + channels[0].divisor;
}

void inspectPit() {
  inspectNumber("pitTimerDivisor", [] { return pitDivisor(0); });
  inspectNumber("speakerDivisor", [] { return pitDivisor(2); });
}

}  // namespace pc
