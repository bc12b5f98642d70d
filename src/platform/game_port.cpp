// Port 201h. A write fires the one-shots of both axes; each stays high for
// a number of reads that grows with the stick's deflection to the right or
// towards the user, as the counting loop of a real machine would see it.
#include <algorithm>
#include <cmath>

#include "platform/machine.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// Reads an axis pulse lasts at full left/up and at full right/down; the
// centre is about 400.
constexpr double kShortestPulse = 20;
constexpr double kLongestPulse = 780;

struct GamePort {
  bool connected = false;
  double x = 0, y = 0;
  int buttons = 0;
  int pulseX = 0, pulseY = 0;  // reads left until the axis bit drops
};

GamePort port;

int pulseLength(double axis) {
  double position = (std::clamp(axis, -1.0, 1.0) + 1.0) / 2.0;
  return static_cast<int>(std::lround(kShortestPulse + position * (kLongestPulse - kShortestPulse)));
}

// Everything but the running pulses of stick A: without a stick the axis
// pulses never end and the buttons read released; stick B is never there.
uint8_t steadyBits() {
  if (!port.connected) return 0xFF;
  uint8_t value = 0xFC;
  if (port.buttons & 1) value &= static_cast<uint8_t>(~0x10);
  if (port.buttons & 2) value &= static_cast<uint8_t>(~0x20);
  return value;
}

void runPulses(int reads) {
  port.pulseX = std::max(0, port.pulseX - reads);
  port.pulseY = std::max(0, port.pulseY - reads);
}

}  // namespace

void setGamepad(double x, double y, int buttons, bool connected) {
  port.connected = connected;
  port.x = x;
  port.y = y;
  port.buttons = buttons;
}

uint8_t gamePortRead() {
  uint8_t value = steadyBits();
  if (port.pulseX > 0) value |= 1;
  if (port.pulseY > 0) value |= 2;
  runPulses(1);
  return value;
}

uint16_t gamePortReadsWhileSet(uint8_t mask, uint16_t limit) {
  // Reads that still show a bit of the mask: all of them for a steady bit,
  // otherwise as many as the longest pulse of the mask has left.
  int setReads = limit;
  if ((steadyBits() & mask) == 0) {
    setReads = std::max((mask & 1) ? port.pulseX : 0, (mask & 2) ? port.pulseY : 0);
  }
  const int reads = std::min(setReads + 1, static_cast<int>(limit));
  runPulses(reads);
  return static_cast<uint16_t>(reads);
}

void gamePortWrite() {
  port.pulseX = pulseLength(port.x);
  port.pulseY = pulseLength(port.y);
}

void gamePortEndPulses() {
  port.pulseX = 0;
  port.pulseY = 0;
}

void resetGamePort() { port = GamePort{}; }

}  // namespace pc
