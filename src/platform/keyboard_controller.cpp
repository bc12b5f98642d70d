// The keyboard controller: scan-code bytes wait here until a wait point
// sends them, one interrupt per byte, through port 60h.
#include <deque>

#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// A program that never waits must not make the queue grow without end; the
// real controller drops keys much sooner.
constexpr std::size_t kQueueLimit = 256;

std::deque<uint8_t> queue;
uint8_t dataPort = 0;

}  // namespace

void pushScanCode(uint8_t byte) {
  if (queue.size() < kQueueLimit) queue.push_back(byte);
}

bool pushKey(const std::string& keyName, bool pressed) {
  const KeyInfo* key = findKeyByName(keyName);
  if (!key) return false;
  if (key->extended) pushScanCode(0xE0);
  pushScanCode(pressed ? key->makeCode : static_cast<uint8_t>(key->makeCode | 0x80));
  return true;
}

bool keyboardBytePending() { return !queue.empty(); }

void keyboardSendNextByte() {
  dataPort = queue.front();
  queue.pop_front();
}

uint8_t keyboardDataPort() { return dataPort; }

void resetKeyboardController() {
  queue.clear();
  dataPort = 0;
}

}  // namespace pc
