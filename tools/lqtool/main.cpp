// lqtool: builds the game's data files from readable sources.
#include <cstdio>
#include <exception>
#include <map>

#include "command.h"
#include "source_error.h"

namespace {

constexpr const char* kUsage =
    "usage: lqtool COMMAND ...\n"
    "  level compile SOURCE OUT | level decompile LEVELFILE OUT | level preview SOURCE|LEVELFILE OUT.png [SHEET]\n"
    "  song compile SOURCE OUT.cmf\n"
    "  words compile SOURCE WORDSFILE LIBRARY SUFFIX [SAYFILE]\n"
    "  words teacher LIST SHIPPED-DATA OUT   (a teacher's own words: the episode in SHIPPED-DATA with them)\n"
    "  library create OUT FILE... | library list LIBRARY | library extract LIBRARY DIR [MEMBER]\n"
    "  picture topcx IN.png|IN.txt|IN.sheet|IN.screen OUT.pcx [--nearest] | picture topng IN.pcx OUT.png\n"

    "  contact LIBRARY OUT.png\n"
    "  contact --levels OUT.png PREVIEW.png...\n"
    "  icon FIGURE GROUND TILE SIZE OUT.png\n";

}  // namespace

namespace lqtool {

// Counts every word after the command name, so a subcommand word is included: "words teacher LIST
// SHIPPED-DATA OUT" is a count of 4.
void expectCount(const Arguments& args, std::size_t count, const std::string& usage) {
  if (args.size() != count) throw tools::ToolError("usage: lqtool " + usage);
}

}  // namespace lqtool

int main(int argc, char** argv) {
  const std::map<std::string, int (*)(const lqtool::Arguments&)> commands = {
      {"level", lqtool::runLevel},     {"song", lqtool::runSong},       {"words", lqtool::runWords},
      {"library", lqtool::runLibrary}, {"picture", lqtool::runPicture}, {"contact", lqtool::runContact},
      {"icon", lqtool::runIcon},
  };
  // argc is tested first because argv[1] is a null pointer when no command is given, and a
  // std::string key cannot be made from null.
  if (argc < 2 || !commands.count(argv[1])) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    // Drops the program and command names, so args[0] in a handler is its subcommand. With argc 2
    // the range is empty, and handlers must check the size before indexing.
    return commands.at(argv[1])(lqtool::Arguments(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    // Exit status 1 means a command failed, while 2 means none was recognised.
    std::fprintf(stderr, "lqtool: %s\n", error.what());
    return 1;
  }
}
