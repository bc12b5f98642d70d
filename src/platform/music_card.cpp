/*
 * Remembers whether the music card is present; it is by default.
 */
#include "platform/audio.h"

namespace pc {
namespace {
bool present = true;
}

void setMusicCardPresent(bool isPresent) { present = isPresent; }
bool musicCardPresent() { return present; }

}  // namespace pc
