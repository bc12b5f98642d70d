/*
 * Turns a file name into a picture of colour numbers, choosing the reader by the extension.
 * loadPicture is the way in; loadNamedPicture wraps it for files named inside other sources, so
 * that faults carry a place. A sheet is parsed top to bottom, and its "place" lines go back
 * through loadNamedPicture to load their pictures. A sheet may place a .screen, which may place
 * sheets again; that circle is ended by the nesting count in parseScreen.
 */
#include "picture_source.h"

#include <array>
#include <filesystem>

#include "pcx_picture.h"
#include "pixel_art.h"
#include "png_file.h"
#include "screen_source.h"
#include "text_source.h"

namespace tools {

namespace {

constexpr int kSheetWidth = 320, kSheetHeight = 200;

bool endsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap round for a text shorter than the
  // ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

IndexedPicture loadPicture(const std::string& path, bool nearest) {
  if (!std::filesystem::exists(path)) throw ToolError(path + ": the picture is missing");
  // Only the PNG reader is given `nearest`; it has no effect on the other kinds. The endings are
  // compared exactly, so "A.PNG" is refused.
  if (endsWith(path, ".png")) return toEgaColours(readPng(path), nearest, path);
  if (endsWith(path, ".txt")) return parsePixelArt(path, readWholeFile(path));
  if (endsWith(path, ".pcx")) return decodePicturePcx(readBinaryFile(path), path).picture;
  if (endsWith(path, ".sheet")) return parseSheet(path, readWholeFile(path));
  if (endsWith(path, ".screen")) return parseScreen(path, readWholeFile(path));
  throw ToolError(path + ": a picture is a .png, .txt (pixel art), .pcx, .sheet or .screen file");
}

IndexedPicture loadNamedPicture(const std::filesystem::path& folder, const Word& name) {
  try {
    // An absolute name replaces the folder, as the / of paths does.
    return loadPicture((folder / name.text).string());
  } catch (const SourceError&) {
    throw;
  } catch (const ToolError& error) {
    throw SourceError(name.place, error.what());
  }
}

IndexedPicture parseSheet(const std::string& file, std::string_view text) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  IndexedPicture sheet(kSheetWidth, kSheetHeight);
  bool placed = false, background = false;
  std::array<std::uint8_t, 16> drawnAs{};  // the colour each colour of a placed picture is drawn in
  for (std::size_t c = 0; c < drawnAs.size(); ++c) drawnAs[c] = static_cast<std::uint8_t>(c);
  for (const SourceLine& line : readSourceLines(file, text)) {
    const std::vector<Word>& words = line.words;
    if (words.empty()) continue;
    if (words[0].text == "background") {
      // Filling the sheet later would wipe out pictures already placed.
      if (placed || background) throw SourceError(words[0].place, "\"background\" comes once, before the pictures");
      if (words.size() != 2) throw SourceError(words[0].place, "\"background\" takes a colour 0-15");
      sheet.pixels.assign(sheet.pixels.size(), static_cast<std::uint8_t>(parseNumber(words[1], 0, 15, "a colour")));
      background = true;
    } else if (words[0].text == "recolour") {
      if (words.size() != 3)
        throw SourceError(words[0].place, "\"recolour\" takes a colour and the colour to draw it in");
      const auto from = parseNumber(words[1], 0, 15, "a colour");
      // Holds for the places below this line, and is not chained: after "recolour 1 2" and
      // "recolour 2 3", colour 1 is drawn in 2.
      drawnAs[from] = static_cast<std::uint8_t>(parseNumber(words[2], 0, 15, "a colour"));
    } else if (words[0].text == "place") {
      if (words.size() != 6) throw SourceError(words[0].place, "\"place\" takes a file and X1 Y1 X2 Y2");
      const int x1 = static_cast<int>(parseNumber(words[2], 0, kSheetWidth - 1, "x1"));
      const int y1 = static_cast<int>(parseNumber(words[3], 0, kSheetHeight - 1, "y1"));
      // The second corner is part of the rectangle and cannot lie before the first: 10 to 19 is 10
      // pixels wide.
      const int x2 = static_cast<int>(parseNumber(words[4], x1, kSheetWidth - 1, "x2"));
      const int y2 = static_cast<int>(parseNumber(words[5], y1, kSheetHeight - 1, "y2"));
      if (endsWith(words[1].text, ".sheet")) throw SourceError(words[1].place, "a sheet cannot place another sheet");
      const IndexedPicture picture = loadNamedPicture(folder, words[1]);
      // Nothing is scaled or cropped, so an exact fit also keeps every write below inside the
      // sheet.
      if (picture.width != x2 - x1 + 1 || picture.height != y2 - y1 + 1)
        throw SourceError(words[1].place, words[1].text + " is " + std::to_string(picture.width) + "x" +
                                              std::to_string(picture.height) + "; the rectangle is " +
                                              std::to_string(x2 - x1 + 1) + "x" + std::to_string(y2 - y1 + 1));
      // All colours are copied, 0 included, so a later picture covers an earlier one. The & 15
      // keeps the index inside the 16 entries.
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) sheet.at(x1 + x, y1 + y) = drawnAs[picture.at(x, y) & 15];
      placed = true;
    } else {
      throw SourceError(words[0].place,
                        "expected \"background\", \"recolour\" or \"place\", not \"" + words[0].text + "\"");
    }
  }
  return sheet;
}

}  // namespace tools
