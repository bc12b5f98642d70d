#include "records/random_numbers.h"

#include "platform/inspect.h"

namespace {
uint32_t state = 0;
}

void seedRandom(uint32_t seed) { state = seed; }

int randomValue() {
  state = state * 22695477u + 1u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

// The remainder keeps the value's sign, so a negative n still gives 0..|n|-1
// and, like any other n, takes a value from the generator.
int random(int n) { return n != 0 ? randomValue() % n : 0; }

void resetRandomNumbers() { state = 0; }

// A replay that parts from its recording shows here first.
void inspectRandomNumbers() {
  pc::inspectNumber("randomState", [] { return static_cast<long long>(state); });
}
