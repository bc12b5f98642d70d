#include "world/actors.h"

#include <initializer_list>
#include <limits>
#include <string>

#include "platform/inspect.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/level_tables.h"
#include "records/miss_mark.h"
#include "records/random_numbers.h"
#include "world/fallers.h"
#include "world/murkles.h"
#include "world/slime.h"

namespace {

// A demo's recording holds only input: the same seed every frame makes
// the actors' choices repeat as recorded.
constexpr uint32_t kDemoSeed = 200;

struct Field {
  const char* name;
  const int16_t* value;
};

// "Table.index.field" for each field of one entry.
void inspectEntry(const char* table, int index, std::initializer_list<Field> fields) {
  const std::string entry = std::string(table) + "." + std::to_string(index) + ".";
  for (const Field& field : fields) pc::inspectNumber(entry + field.name, field.value);
}

void inspectTables() {
  for (int i = 0; i < kMaxMurkles; ++i) {
    const Murkle& m = MurkleTable[i];
    inspectEntry("MurkleTable", i,
                 {{"column", &m.column},
                  {"row", &m.row},
                  {"kind", &m.kind},
                  {"state", &m.state},
                  {"walkStep", &m.walkStep},
                  {"jump", &m.jump},
                  {"moveTimer", &m.moveTimer}});
  }
  for (int i = 0; i < kMaxFallers; ++i) {
    const Faller& f = FallerTable[i];
    inspectEntry("FallerTable", i, {{"column", &f.column}, {"row", &f.row}, {"state", &f.state}});
  }
}

}  // namespace

void updateActors() {
  // Runs for the whole game; it stops at its top instead of turning negative.
  if (slimeCooldown < std::numeric_limits<int16_t>::max()) ++slimeCooldown;
  if (demoMode) seedRandom(kDemoSeed);
  if (ActionFlags.slime) slimeAction();
  updateFallers();
  updateMurkles();
}

void resetActors() { resetSlime(); }

// murkleCount, pouring and the miss mark's frames are registered where they live.
void inspectActors() {
  pc::inspectNumber("fallerCount", &fallerCount);
  inspectTables();
  pc::inspectNumber("slimeUsed", &slimeUsed);
  pc::inspectNumber("slimeCooldown", &slimeCooldown);
  pc::inspectNumber("slimeUsedThisLevel", &slimeUsedThisLevel);
  pc::inspectNumber("MissMark.column", &MissMark.column);
  pc::inspectNumber("MissMark.row", &MissMark.row);
}
