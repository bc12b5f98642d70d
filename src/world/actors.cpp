#include "world/actors.h"

#include <limits>

#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/level_tables.h"
#include "records/random_numbers.h"
#include "world/fallers.h"
#include "world/murkles.h"
#include "world/slime.h"

namespace {

// A demo's recording holds only input: the same seed every frame makes
// the actors' choices repeat as recorded.
constexpr uint32_t kDemoSeed = 200;

}  // namespace

void updateActors() {
  // Runs for the whole game; it stops at its top instead of turning negative.
  if (slimeCooldown < std::numeric_limits<int16_t>::max()) ++slimeCooldown;
  if (demoMode) seedRandom(kDemoSeed);
  if (ActionFlags.slime) slimeAction();
  updateFallers();
  updateMurkles();
}
