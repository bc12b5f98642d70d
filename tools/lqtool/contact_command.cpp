/*
 * Draws contact sheets as PNG files, either of a picture library or, after the word --levels, of
 * level previews already saved as PNG.
 */
#include <filesystem>
#include <vector>

#include "command.h"
#include "contact_sheet.h"
#include "png_file.h"
#include "source_error.h"
#include "text_source.h"

namespace lqtool {

// contact --levels OUT.png PREVIEW.png...: the level previews on one picture.
int runLevelsContact(const Arguments& args) {
  std::vector<tools::NamedPicture> previews;
  // The previews follow --levels and OUT.png, hence index 2. Each is named by its file name
  // without folder or ending: out/one.png becomes "one".
  for (std::size_t i = 2; i < args.size(); ++i)
    previews.push_back({std::filesystem::path(args[i]).stem().string(), tools::readPng(args[i])});
  tools::writePng(args[1], tools::levelsSheet(previews));
  return 0;
}

int runContact(const Arguments& args) {
  if (!args.empty() && args[0] == "--levels") {
    if (args.size() < 3) throw tools::ToolError("usage: contact --levels OUT.png PREVIEW.png...");
    return runLevelsContact(args);
  }
  expectCount(args, 2, "contact LIBRARY OUT.png");
  tools::writePng(args[1], tools::contactSheet(tools::readBinaryFile(args[0]), args[0]));
  return 0;
}

}  // namespace lqtool
