/*
 * Writes one text line a frame by comparing a fresh snapshot of the inspectable values with the
 * one kept from the frame before.
 */
#include "platform/headless/state_trace.h"

#include <cerrno>
#include <cstring>

#include "platform/inspect.h"

namespace pc {

bool StateTrace::open(const std::string& path, std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void StateTrace::frame(int64_t tick) {
  if (finished_) return;
  std::string line = "frame " + std::to_string(++frames_) + " tick " + std::to_string(tick);
  std::map<std::string, std::string> now;
  for (auto& [name, value] : inspectValues()) {
    auto before = last_.find(name);
    // At the first frame last_ is empty, so every value is written.
    if (before == last_.end() || before->second != value) line += " " + name + "=" + value;
    now.emplace(std::move(name), std::move(value));
  }
  for (const auto& [name, value] : last_)
    if (!now.count(name)) line += " -" + name;
  last_ = std::move(now);
  out_ << line << '\n';
}

bool StateTrace::finish() {
  if (finished_) return true;
  finished_ = true;
  out_.close();
  // The stream's failure state sticks, so this also reports a write that failed frames ago.
  return !out_.fail();
}

}  // namespace pc
