#pragma once
// The inspectable state: each subsystem registers its named values, and a
// dump writes them all as one JSON object (keys in name order).
#include <cstdint>
#include <functional>
#include <string>

namespace pc {

void inspectNumber(const std::string& name, std::function<long long()> read);
// A 16-bit variable of the program, read whenever the state is written.
void inspectNumber(const std::string& name, const int16_t* variable);
void inspectText(const std::string& name, std::function<std::string()> read);
std::string inspectJson();
void clearInspect();

}  // namespace pc
