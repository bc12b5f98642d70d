#pragma once
// One run of the built lq3, headless, on a copy of the built data and a key
// script from scripts/. In the script "DIR" names the run's own directory
// (dumps) and "SHOTS" the kept screenshots, build/shots/e2e/<run>.
#include <filesystem>
#include <map>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

// A dump's values by name, as the text after the colon (numbers as digits).
class Dump {
 public:
  explicit Dump(const fs::path& file);
  bool present() const { return !values_.empty(); }
  long number(const std::string& name) const;  // -1000 when missing
  std::string text(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
};

struct PlayedRun {
  fs::path dir;    // dumps and the data copy
  fs::path shots;  // kept screenshots
  int exitCode = -1;
  Dump dump(const std::string& name) const { return Dump(dir / (name + ".json")); }
};

// Runs lq3 on `script` (a file of scripts/); `extraData` files replace or
// join the built data (a fixture level); `arguments` go on its command line
// ("DIR" in them too becomes the run's directory).
PlayedRun play(const std::string& script, const std::string& run, const std::map<std::string, fs::path>& extraData = {},
               const std::string& arguments = "");

std::string readAll(const fs::path& file);

}  // namespace e2e
