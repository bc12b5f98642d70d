#pragma once
// The inspectable state: each subsystem registers its named values, and a
// dump writes them all as one JSON object (keys in name order).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pc {

void inspectNumber(const std::string& name, std::function<long long()> read);
// A 16-bit variable of the program, read whenever the state is written.
void inspectNumber(const std::string& name, const int16_t* variable);
void inspectText(const std::string& name, std::function<std::string()> read);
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
