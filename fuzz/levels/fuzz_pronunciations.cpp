// Any bytes as a pronunciations file give only words of a to z with a way
// of saying them the speech device can take.
#include <cstdint>
#include <cstdlib>

#include "levels/pronunciations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const Pronunciation& p : parsePronunciations(data, size)) {
    if (p.word.empty() || p.word.size() > 7 || p.say.empty() || p.say.size() > 60) std::abort();
    for (char c : p.word)
      if (c < 'a' || c > 'z') std::abort();
    for (char c : p.say)
      if ((c < 'a' || c > 'z') && c != ' ' && c != '\'' && c != '-') std::abort();
  }
  return 0;
}
