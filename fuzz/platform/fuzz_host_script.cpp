// The headless host's script: any text is either refused with a message
// or becomes events in tick order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/host_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<pc::ScriptEvent> events;
  std::string error;
  bool good = pc::parseHostScript(std::string(reinterpret_cast<const char*>(data), size), events, error);
  if (good != error.empty()) std::abort();
  if (!good && !events.empty()) std::abort();
  for (std::size_t i = 1; i < events.size(); ++i) {
    if (events[i].tick < events[i - 1].tick) std::abort();
  }
  for (const pc::ScriptEvent& event : events) {
    bool keyed = event.kind == pc::ScriptEvent::Kind::press || event.kind == pc::ScriptEvent::Kind::release;
    if (keyed != (event.key != nullptr)) std::abort();
    // A pad's stick stays on the port's scale; unplugged holds nothing.
    const pc::ScriptEvent::Pad& pad = event.pad;
    if (!(pad.x >= -1.0 && pad.x <= 1.0 && pad.y >= -1.0 && pad.y <= 1.0) || pad.buttons < 0 || pad.buttons > 3)
      std::abort();
    if (!pad.connected && (pad.x != 0 || pad.y != 0 || pad.buttons != 0)) std::abort();
  }
  return 0;
}
