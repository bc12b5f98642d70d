/*
 * Writes level source text from the caller's map, hero, exit and books, adds fixed Murkles, a
 * bucket, letters and frames, and has parseLevelSource compile it, so that a test gives only what
 * it is about.
 */
#include "play_levels.h"

#include <sstream>

#include "level_source.h"

tools::LevelFile compilePlayLevel(const PlayLevel& level) {
  std::ostringstream source;
  source << "sheet 1\n"
         << "hero " << level.hero.column << " " << level.hero.row << "\n"
         << "exit " << level.exit.column << " " << level.exit.row << "\n"
         << "murkle 30 3  32 3  34 3\n"
         << "bucket 18 0\n"
         << "letter 0 0  1 0  2 0  3 0  4 0  5 0  6 0\n"
         << "frame 0 2 0  1 5 0  2 8 0  3 11 0  4 14 0  5 17 0  6 20 0\n";
  for (const tools::Spot& book : level.books) source << "book " << book.column << " " << book.row << "\n";
  // The four marks are a tile's quarters, the top two first: ss.. is solid in its top half.
  source << "tile . none ....\n"
         << "tile = 1 ssss\n"
         << "tile H 2 tttt\n"
         << "tile ^ 3 ss..\n"
         << "tile v 4 ..ss\n"
         << "map\n";
  for (const std::string& row : level.map) source << row << "\n";
  return tools::parseLevelSource("play.level", source.str());
}

std::vector<std::string> flatMap() {
  std::vector<std::string> map(9, std::string(19, '.'));
  map.push_back(std::string(19, '='));
  return map;
}
