/*
 * Holds the one input record, puts it back to its defaults and names its fields for inspection.
 */
#include "records/action_flags.h"

#include "platform/inspect.h"

ActionFlagSet ActionFlags;

// Held keys are cleared along with the latched ones, so a key that is still down reads 0 until
// something stores it again.
void resetActionFlags() { ActionFlags = ActionFlagSet{}; }

void inspectActionFlags() {
  struct Field {
    const char* name;
    uint16_t ActionFlagSet::*member;
  };
  static constexpr Field kFields[] = {
      {"up", &ActionFlagSet::up},
      {"down", &ActionFlagSet::down},
      {"left", &ActionFlagSet::left},
      {"right", &ActionFlagSet::right},
      {"escape", &ActionFlagSet::escape},
      {"refillKey", &ActionFlagSet::refillKey},
      {"warpKeyA", &ActionFlagSet::warpKeyA},
      {"warpKeyB", &ActionFlagSet::warpKeyB},
      {"slime", &ActionFlagSet::slime},
      {"quit", &ActionFlagSet::quit},
      {"help", &ActionFlagSet::help},
      {"words", &ActionFlagSet::words},
      {"sound", &ActionFlagSet::sound},
      {"faster", &ActionFlagSet::faster},
      {"slower", &ActionFlagSet::slower},
      {"anyKey", &ActionFlagSet::anyKey},
      {"lastWasPress", &ActionFlagSet::lastWasPress},
  };
  for (const Field& field : kFields) {
    // The callable holds the member pointer and applies it to the global record when it runs, so
    // it reports the value of that moment.
    auto member = field.member;
    pc::inspectNumber(std::string("ActionFlags.") + field.name, [member] { return ActionFlags.*member; });
  }
  // This field is a uint8_t, so it cannot go in the table of uint16_t members.
  pc::inspectNumber("ActionFlags.lastScanCode", [] { return ActionFlags.lastScanCode; });
}
