/*
 * Reads a picture written as text in two steps over the same lines. The first takes "colour" lines
 * into a legend up to the line "pixels"; the second turns each character of the remaining rows
 * into its legend colour. The first row sets the width that all the others must match.
 */
#include "pixel_art.h"

#include <map>

#include "text_source.h"

namespace tools {

IndexedPicture parsePixelArt(const std::string& file, std::string_view text) {
  std::vector<SourceLine> lines = readSourceLines(file, text);
  std::map<char, std::uint8_t> legend;
  std::size_t row = 0;
  SourcePlace pixelsPlace{file, 0, 0};
  for (; row < lines.size(); ++row) {
    const std::vector<Word>& words = lines[row].words;
    if (words.empty()) continue;
    if (words[0].text == "pixels" && words.size() == 1) {
      pixelsPlace = words[0].place;
      // Moves past the "pixels" line, as break skips the loop's own ++row.
      ++row;
      break;
    }
    if (words[0].text != "colour")
      throw SourceError(words[0].place, "expected \"colour KEY N\" or \"pixels\", not \"" + words[0].text + "\"");
    if (words.size() != 3 || words[1].text.size() != 1)
      throw SourceError(words[0].place, "\"colour\" takes a one-character key and a colour 0-15");
    if (legend.count(words[1].text[0]))
      throw SourceError(words[1].place, "key \"" + words[1].text + "\" is given twice");
    legend[words[1].text[0]] = static_cast<std::uint8_t>(parseNumber(words[2], 0, 15, "a colour"));
  }
  if (pixelsPlace.line == 0) throw SourceError({file, 0, 0}, "the picture has no \"pixels\"");
  // Empty lines at the end are dropped, but one between rows fails the width check below.
  std::size_t end = lines.size();
  while (end > row && lines[end - 1].text.empty()) --end;
  if (end == row) throw SourceError(pixelsPlace, "the picture has no pixel rows");
  const std::string& first = lines[row].text;
  if (first.empty() || first.size() > 4096 || end - row > 4096)
    throw SourceError({file, lines[row].number, 1}, "a picture is 1 to 4096 pixels a side");
  IndexedPicture picture(static_cast<int>(first.size()), static_cast<int>(end - row));
  for (int y = 0; y < picture.height; ++y) {
    const SourceLine& line = lines[row + y];
    if (line.text.size() != first.size())
      throw SourceError({file, line.number, 1}, "pixel row is " + std::to_string(line.text.size()) +
                                                    " wide; the first row is " + std::to_string(first.size()));
    for (int x = 0; x < picture.width; ++x) {
      // Rows are read from the line's text, not its words, so each character is one pixel.
      auto colour = legend.find(line.text[x]);
      if (colour == legend.end())
        throw SourceError({file, line.number, x + 1}, std::string("key \"") + line.text[x] + "\" has no colour");
      picture.at(x, y) = colour->second;
    }
  }
  return picture;
}

}  // namespace tools
