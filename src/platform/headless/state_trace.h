#pragma once
// The state at every game frame of a headless run, one line a frame:
//   frame N tick T name=value ...
// The first line holds every value, each later line only the values that
// changed since the frame before ("-name" for a value that went away), so
// two runs compare line by line. Values are written as a dump writes them.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace pc {

class StateTrace {
 public:
  bool open(const std::string& path, std::string& error);
  void frame(int64_t tick);  // the inspectable state now
  bool finish();             // false when some write failed; again does nothing

 private:
  std::ofstream out_;
  std::map<std::string, std::string> last_;
  int64_t frames_ = 0;
  bool finished_ = false;
};

}  // namespace pc
