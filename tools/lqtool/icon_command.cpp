/*
 * Turns the words of the icon command into a picture, two colours and a size, and writes the drawn
 * icon as PNG.
 */
#include <charconv>

#include "command.h"
#include "desktop_icon.h"
#include "picture_source.h"
#include "png_file.h"
#include "source_error.h"

namespace lqtool {
namespace {

// Takes the whole text or nothing: an empty word, "12x", " 5", "+5", a value too big for int or
// one outside lowest to highest all end in the usage error.
int number(const std::string& text, int lowest, int highest, const std::string& usage) {
  int value = 0;
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || status != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    throw tools::ToolError("usage: lqtool " + usage);
  return value;
}

}  // namespace

int runIcon(const Arguments& args) {
  const std::string usage = "icon FIGURE GROUND TILE SIZE OUT.png (GROUND, TILE: colours 0-15)";
  expectCount(args, 5, usage);
  const tools::IndexedPicture figure = tools::loadPicture(args[0]);
  tools::writePng(args[4], tools::drawDesktopIcon(figure, number(args[1], 0, 15, usage), number(args[2], 0, 15, usage),
                                                  number(args[3], 16, 1024, usage)));
  return 0;
}

}  // namespace lqtool
