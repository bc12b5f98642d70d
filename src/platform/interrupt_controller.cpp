#include "platform/machine_internal.h"
#include "platform/ports.h"

namespace pc {
namespace {

bool interruptsEnabled = true;
uint8_t inService = 0;  // bit per line

}  // namespace

bool interruptFlag() { return interruptsEnabled; }
void setInterruptFlag(bool enabled) { interruptsEnabled = enabled; }

void disableInterrupts() { interruptsEnabled = false; }
void enableInterrupts() { interruptsEnabled = true; }

bool irqAccepted(int irq) { return (inService & ((2u << irq) - 1)) == 0; }

void irqBeginService(int irq) { inService |= static_cast<uint8_t>(1u << irq); }

void interruptControllerWrite(uint8_t value) {
  // Only the non-specific end of interrupt: it ends the highest line in service.
  if (value != 0x20) return;
  for (int irq = 0; irq < 8; ++irq) {
    if (inService & (1u << irq)) {
      inService &= static_cast<uint8_t>(~(1u << irq));
      return;
    }
  }
}

void resetInterruptController() {
  interruptsEnabled = true;
  inService = 0;
}

}  // namespace pc
