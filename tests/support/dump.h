#pragma once
// A state dump of a headless run ("at TICK dump FILE.json"): its values by
// name.
#include <filesystem>
#include <map>
#include <string>

namespace lqtest {

class Dump {
 public:
  explicit Dump(const std::filesystem::path& file);
  bool present() const { return !values_.empty(); }
  long number(const std::string& name) const;  // -1000 when missing or not a number
  std::string text(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;  // as written: digits, or a quoted text
};

}  // namespace lqtest
