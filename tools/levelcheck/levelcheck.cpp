// levelcheck [--quiet] LEVELFILE...: whether the hero can touch every frame,
// letter spot, book and bucket of each level and stand in its exit, and
// whether he can win it under every deal of its words. Exits 1 when a frame
// or the exit is out of reach or a deal cannot be won (items out of reach are
// warnings), 2 when a file cannot be read. --quiet prints only the faults, as
// the data build wants it.
#include <cstdio>
#include <string>
#include <vector>

#include "level_deals.h"
#include "level_file.h"
#include "level_reach.h"
#include "source_error.h"
#include "text_source.h"

namespace {

const char* verdict(bool reached) { return reached ? "reached" : "out of reach"; }

bool quiet = false;

std::string frameList(const std::vector<int>& frames) {
  std::string list;
  for (int frame : frames) list += (list.empty() ? "" : ", ") + std::to_string(frame);
  return list;
}

// One line a deal: the frames of its shortest win, or the words that never met their pictures.
bool reportDeals(const std::string& name, const tools::LevelFile& level) {
  const levelcheck::HeroPaths paths = levelcheck::mergeAlikeSpots(levelcheck::heroPaths(level));
  bool all = true;
  for (const levelcheck::Deal& deal : levelcheck::everyDeal()) {
    const levelcheck::DealProof proof = levelcheck::proveDeal(level, paths, deal);
    if (proof.won()) {
      if (!quiet) std::printf("%s: %s won in %d frames\n", name.c_str(), deal.name().c_str(), proof.frames);
      continue;
    }
    all = false;
    std::vector<int> words, pictures;
    for (int frame = 0; frame < 7; ++frame)
      if (!proof.matched[frame]) {
        words.push_back(frame);
        pictures.push_back((frame + deal.offset()) % 7);
      }
    if (words.empty()) {
      std::printf("%s: error: %s cannot be won: the exit is out of reach after the seventh match\n", name.c_str(),
                  deal.name().c_str());
      continue;
    }
    std::printf(
        "%s: error: %s cannot be won: at most %d of 7 words matched; the words of frames %s never reach their "
        "pictures in frames %s without touching another frame\n",
        name.c_str(), deal.name().c_str(), proof.mostMatched, frameList(words).c_str(), frameList(pictures).c_str());
  }
  return all;
}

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
    const bool reached = report(argv[i], level);
    if (!(reached && reportDeals(argv[i], level))) result = 1;
  }
  return result;
}
