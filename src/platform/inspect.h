#pragma once
// The inspectable state: each subsystem registers its named values, and a
// dump writes them all as one JSON object (keys in name order).
//
// A name belongs to the one line that registers it: that line may register
// it again (a reset, a second program run in a test), but a name registered
// from two places is a mistake that would hide one of the values, so it
// throws std::logic_error naming the value and both places.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pc {

// `file` and `line` are the caller's, filled in by the defaults: they tell
// one registering line from another.

void inspectNumber(const std::string& name, std::function<long long()> read, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE());
// A 16-bit variable of the program, read whenever the state is written.
void inspectNumber(const std::string& name, const int16_t* variable, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE());
void inspectText(const std::string& name, std::function<std::string()> read, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE());
// Each entry as "name.0", "name.1" ...
template <std::size_t N>
void inspectNumbers(const std::string& name, const std::array<int16_t, N>& values, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
  for (std::size_t i = 0; i < N; ++i) inspectNumber(name + "." + std::to_string(i), &values[i], file, line);
}
std::string inspectJson();
// Every value by name, in name order, each written as a dump writes it (a
// number's digits or a quoted JSON text).
std::vector<std::pair<std::string, std::string>> inspectValues();
void clearInspect();

// The program has finished one game frame. Whoever watches the frames (a
// trace of a headless run) looks at the state now; without a watcher
// nothing happens.
void inspectFrameDone();
void watchInspectFrames(std::function<void()> watcher);  // empty: stop watching

}  // namespace pc
