/*
 * Converts levels between their source text and the game's level file, and draws them as pictures.
 * The first word picks the action and each branch checks its own count of words, reads its input,
 * writes one output file and returns. The two drawing actions accept either form of level through
 * readLevel. A word that matches no branch falls through to the usage error at the end.
 */
#include "command.h"
#include "level_file.h"
#include "level_preview.h"
#include "level_source.h"
#include "level_view.h"
#include "picture_source.h"
#include "png_file.h"
#include "text_source.h"

namespace lqtool {

int runLevel(const Arguments& args) {
  const std::string usage =
      "level compile SOURCE OUT | level decompile LEVELFILE OUT | level preview SOURCE|LEVELFILE OUT.png [SHEET] |\n"
      "       level view SOURCE|LEVELFILE OUT.png SHEET BACKDROP|none STATIC FONT";
  if (args.empty()) throw tools::ToolError("usage: lqtool " + usage);
  if (args[0] == "compile") {
    expectCount(args, 3, usage);
    // The source is parsed and encoded in full before OUT is opened, so an exception on the way
    // leaves an earlier OUT as it was.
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
  auto readLevel = [](const std::string& path) {
    // Only the ending decides, in lower case and with something before it: "one.level" is read as
    // source, "one.LEVEL" or a bare ".level" as a level file.
    const bool source = path.size() > 6 && path.compare(path.size() - 6, 6, ".level") == 0;
    return source ? tools::parseLevelSource(path, tools::readWholeFile(path))
                  : tools::decodeLevelFile(tools::readBinaryFile(path), path);
  };
  if (args[0] == "preview") {
    if (args.size() != 3 && args.size() != 4) throw tools::ToolError("usage: lqtool " + usage);
    const tools::LevelFile level = readLevel(args[1]);
    // Stays empty without the fourth word, and previewLevel is then called without a sheet.
    std::optional<tools::IndexedPicture> sheet;
    if (args.size() == 4) sheet = tools::loadPicture(args[3]);
    tools::writePng(args[2], tools::previewLevel(level, sheet));
    return 0;
  }
  if (args[0] == "view") {
    expectCount(args, 7, usage);
    const tools::LevelFile level = readLevel(args[1]);
    // A level without a backdrop has its background colour behind its tiles.
    const tools::IndexedPicture backdrop =
        args[4] == "none" ? tools::IndexedPicture(320, 200, static_cast<std::uint8_t>(level.backgroundColour & 15))
                          : tools::loadPicture(args[4]);
    // The order here is not that of the words: SHEET (args[3]) comes first, then the backdrop,
    // STATIC and FONT.
    const tools::LevelViewPictures pictures{tools::loadPicture(args[3]), backdrop, tools::loadPicture(args[5]),
                                            tools::loadPicture(args[6])};
    tools::writePng(args[2], tools::viewLevel(level, pictures));
    return 0;
  }
  throw tools::ToolError("usage: lqtool " + usage);
}

}  // namespace lqtool
