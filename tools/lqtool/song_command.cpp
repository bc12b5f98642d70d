/*
 * Compiles a song source to a Creative Music File, parsing it completely before anything is
 * written.
 */
#include "command.h"
#include "song.h"
#include "text_source.h"

namespace lqtool {

int runSong(const Arguments& args) {
  const std::string usage = "song compile SOURCE OUT";
  if (args.size() != 3 || args[0] != "compile") throw tools::ToolError("usage: lqtool " + usage);
  tools::Song song = tools::parseSongSource(args[1], tools::readWholeFile(args[1]));
  tools::writeBinaryFile(args[2], tools::writeCreativeMusicFile(song));
  return 0;
}

}  // namespace lqtool
