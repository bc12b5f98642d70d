#include "platform/ports.h"

#include "platform/machine_internal.h"

namespace pc {
namespace {

// Port 61h as last written: bit 0 gates timer channel 2, bit 1 lets its
// output reach the speaker, bit 7 acknowledges the keyboard.
uint8_t systemPort = 0;

void writeSystemPort(uint8_t value) {
  systemPort = value;
  speakerSetGate((value & 3) == 3);
}

}  // namespace

uint8_t inp(uint16_t port) {
  switch (port) {
    case 0x40:
    case 0x41:
    case 0x42:
      return pitRead(port);
    case 0x60:
      return keyboardDataPort();
    case 0x61:
      return systemPort;
    case 0x201:
      return gamePortRead();
    default:
      return 0xFF;  // nothing answers: the bus floats high
  }
}

void outp(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x20:
      interruptControllerWrite(value);
      break;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
      pitWrite(port, value);
      break;
    case 0x61:
      writeSystemPort(value);
      break;
    case 0x201:
      gamePortWrite();
      break;
    default:
      break;
  }
}

uint16_t readsWhileSet(uint16_t port, uint8_t mask, uint16_t limit) {
  if (port == 0x201) return gamePortReadsWhileSet(mask, limit);
  uint16_t reads = 0;
  while (reads < limit) {
    ++reads;
    if ((inp(port) & mask) == 0) break;
  }
  return reads;
}

void resetSystemPort() { systemPort = 0; }

}  // namespace pc
