// Compares two traces of headless runs and prints where they first part:
//   trace_diff EXPECTED ACTUAL [--common]
// --common passes over the names only one of them holds, to show that a
// change which adds names to the state leaves the game itself the same.
// Exit code 0 when they agree, 1 when they differ, 2 when a file is no trace.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "support/trace_file.h"

int main(int argc, char** argv) {
  const bool common = argc == 4 && std::strcmp(argv[3], "--common") == 0;
  if (argc != 3 && !common) {
    std::fprintf(stderr, "usage: trace_diff EXPECTED ACTUAL [--common]\n");
    return 2;
  }
  std::vector<lqtest::TraceFrame> traces[2];
  for (int i = 0; i < 2; ++i) {
    std::string error;
    if (!std::filesystem::is_regular_file(argv[1 + i])) error = "cannot read it";
    if (!error.empty() || !lqtest::readTrace(lqtest::readAll(argv[1 + i]), traces[i], error)) {
      std::fprintf(stderr, "%s: %s\n", argv[1 + i], error.c_str());
      return 2;
    }
  }
  const std::string difference = lqtest::firstTraceDifference(traces[0], traces[1], common);
  if (difference.empty()) {
    std::printf("the same %zu frames\n", traces[0].size());
    return 0;
  }
  std::printf("%s\n", difference.c_str());
  return 1;
}
