#pragma once
// The inspectable state: each subsystem registers its named values, and a
// dump writes them all as one JSON object (keys in name order).
#include <functional>
#include <string>

namespace pc {

void inspectNumber(const std::string& name, std::function<long long()> read);
void inspectText(const std::string& name, std::function<std::string()> read);
std::string inspectJson();
void clearInspect();

}  // namespace pc
