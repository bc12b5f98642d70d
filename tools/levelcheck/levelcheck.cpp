// levelcheck [--quiet] LEVELFILE...: whether the hero can touch every frame,
// letter spot, book and bucket of each level, and stand in its exit. Exits 1
// when a frame or the exit is out of reach (items out of reach are warnings),
// 2 when a file cannot be read. --quiet prints only what is out of reach, as
// the data build wants it.
#include <cstdio>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_reach.h"
#include "source_error.h"
#include "text_source.h"

namespace {

const char* verdict(bool reached) { return reached ? "reached" : "out of reach"; }

bool quiet = false;

// One line an item; true when every frame and the exit can be reached.
bool report(const std::string& name, const tools::LevelFile& level) {
  const levelcheck::Reach reach = levelcheck::findReach(level);
  bool complete = reach.exit;
  if (!quiet) std::printf("%s: %zu hero positions\n", name.c_str(), reach.spots);
  for (int code = 0; code < 7; ++code) {
    complete = complete && reach.frames[code];
    if (!quiet || !reach.frames[code])
      std::printf("%s: %sframe %d %s\n", name.c_str(), reach.frames[code] ? "" : "error: ", code,
                  verdict(reach.frames[code]));
  }
  auto items = [&](const char* kind, const std::vector<tools::Spot>& spots, auto reached) {
    for (std::size_t i = 0; i < spots.size(); ++i)
      if (!quiet || !reached(i))
        std::printf("%s: %s%s %zu at tile %d,%d %s\n", name.c_str(), reached(i) ? "" : "warning: ", kind, i,
                    spots[i].column, spots[i].row, verdict(reached(i)));
  };
  items("letter", {level.letters.begin(), level.letters.end()}, [&](std::size_t i) { return reach.letters[i]; });
  items("book", level.books, [&](std::size_t i) { return static_cast<bool>(reach.books[i]); });
  items("bucket", level.buckets, [&](std::size_t i) { return static_cast<bool>(reach.buckets[i]); });
  if (!quiet || !reach.exit)
    std::printf("%s: %sexit %s\n", name.c_str(), reach.exit ? "" : "error: ", verdict(reach.exit));
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--quiet") {
    quiet = true;
    first = 2;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: levelcheck [--quiet] LEVELFILE...\n");
    return 2;
  }
  int result = 0;
  for (int i = first; i < argc; ++i) {
    tools::LevelFile level;
    try {
      level = tools::decodeLevelFile(tools::readBinaryFile(argv[i]), argv[i]);
    } catch (const tools::ToolError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 2;
    }
    if (!report(argv[i], level)) result = 1;
  }
  return result;
}
