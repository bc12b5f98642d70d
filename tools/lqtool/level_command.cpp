#include "command.h"
#include "level_file.h"
#include "level_source.h"
#include "text_source.h"

namespace lqtool {

int runLevel(const Arguments& args) {
  const std::string usage = "level compile SOURCE OUT | level decompile LEVELFILE OUT";
  if (args.empty()) throw tools::ToolError("usage: lqtool " + usage);
  if (args[0] == "compile") {
    expectCount(args, 3, usage);
    tools::LevelFile level = tools::parseLevelSource(args[1], tools::readWholeFile(args[1]));
    tools::writeBinaryFile(args[2], tools::encodeLevelFile(level));
    return 0;
  }
  if (args[0] == "decompile") {
    expectCount(args, 3, usage);
    tools::LevelFile level = tools::decodeLevelFile(tools::readBinaryFile(args[1]), args[1]);
    tools::writeTextFile(args[2], tools::writeLevelSource(level));
    return 0;
  }
  throw tools::ToolError("usage: lqtool " + usage);
}

}  // namespace lqtool
