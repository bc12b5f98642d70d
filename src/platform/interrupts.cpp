/*
 * Holds the two replaceable interrupt handlers, which start as the BIOS ones and return to them on
 * reset.
 */
#include "platform/interrupts.h"

#include "platform/machine_internal.h"

namespace pc {
namespace {

InterruptHandler timerVector = biosTimerInterrupt;
InterruptHandler keyboardVector = biosKeyboardInterrupt;

// Shared by reading and writing. Any other number has no slot: getVector then returns null and
// setVector does nothing.
InterruptHandler* slot(uint8_t number) {
  if (number == kTimerVector) return &timerVector;
  if (number == kKeyboardVector) return &keyboardVector;
  return nullptr;
}

}  // namespace

InterruptHandler getVector(uint8_t number) {
  InterruptHandler* handler = slot(number);
  return handler ? *handler : nullptr;
}

void setVector(uint8_t number, InterruptHandler handler) {
  if (InterruptHandler* target = slot(number)) *target = handler;
}

void resetVectors() {
  timerVector = biosTimerInterrupt;
  keyboardVector = biosKeyboardInterrupt;
}

}  // namespace pc
