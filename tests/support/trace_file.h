#pragma once
// A trace of a headless run (--trace FILE): the state at every game frame,
// each line holding what changed since the line before.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lqtest {

struct TraceFrame {
  int64_t number = 0;
  int64_t tick = 0;
  std::map<std::string, std::string> values;  // the whole state, as a dump writes it
};

// Every frame with its whole state; false with a reason naming the line
// when the text is not a trace.
bool readTrace(const std::string& text, std::vector<TraceFrame>& frames, std::string& error);

// Empty when the two traces hold the same frames; otherwise where they part:
// the first differing frame (its number and tick in each), each name whose
// value differs with both values, or which trace ends first. With
// `commonNamesOnly` a name that only one of them holds is passed over (a
// change that adds names to the state, the game otherwise the same).
std::string firstTraceDifference(const std::vector<TraceFrame>& expected, const std::vector<TraceFrame>& actual,
                                 bool commonNamesOnly = false);

}  // namespace lqtest
