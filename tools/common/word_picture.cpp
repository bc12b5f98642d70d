/*
 * Reads how a list names a picture and draws it in the 16 colours. parseWordPicture fills either
 * `file` or `codePoint`, plus the options, without opening anything; drawWordPicture tells the two
 * apart by whether `file` is empty. Emoji and PNGs go through drawFigure, which scales them, picks
 * colours and adds the outline, while hand-drawn pictures keep their pixels and are at most
 * mirrored. A ToolError met while drawing is thrown again at the picture's place in the list.
 */
#include "word_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture_source.h"
#include "png_file.h"

namespace tools {

namespace {

// Below this an edge pixel melts into the ground at 24x24: on white, every
// light colour up to light grey does.
constexpr double kFaintEdge = 2.5;

// The code points of UTF-8 text; empty when it is not UTF-8.
std::vector<std::uint32_t> codePoints(std::string_view text) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length; 0 marks a byte that cannot start a
    // character.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {};
    // The mask keeps the payload of the first byte, and each further byte adds six bits. F0 9F 90
    // B1 goes 0, 0x1F, 0x7D0, 0x1F431.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return {};
      point = point << 6 | (next & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

std::vector<std::uint32_t> parseCodePoints(const std::string& text, const SourcePlace& place) {
  // Text without "U+" is the character itself. Otherwise "U+1F431+U+FE0F" is cut at "+U+": the
  // first number is read from offset 2, the next from offset 10.
  if (text.rfind("U+", 0) != 0) return codePoints(text);
  std::vector<std::uint32_t> points;
  // `<=` lets a bare "U+" come through as an empty number, which is refused below; with `<` it
  // would yield no points and miss this message.
  for (std::size_t start = 2; start <= text.size();) {
    std::size_t end = text.find("+U+", start);
    std::string hex = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t used = 0;
    unsigned long value = 0;
    try {
      value = std::stoul(hex, &used, 16);
    } catch (const std::exception&) {
      // stoul throws on text that is no number or is too large. Setting `used` to 0 sends both to
      // the same fault as trailing characters, as in "1F4z".
      used = 0;
    }
    if (used == 0 || used != hex.size() || value > 0x10FFFF)
      throw SourceError(place, "\"" + text + "\" is not a code point such as U+1F431");
    points.push_back(static_cast<std::uint32_t>(value));
    if (end == std::string::npos) break;
    start = end + 3;
  }
  return points;
}

bool endsWith(const std::string& text, const std::string& end) {
  // `>` and not `>=`: a bare ".png" has no name in front and does not count as a file.
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void applyOption(WordPicture& picture, const std::string& option, const SourcePlace& place) {
  if (option == "flip") {
    picture.flip = true;
  } else if (option.rfind("ground=", 0) == 0) {
    // The number carries the place of the whole word, so a bad ground is reported at the start of
    // the picture. When an option is repeated the last one holds.
    picture.ground = static_cast<int>(parseNumber({option.substr(7), place}, 0, 15, "a ground colour"));
  } else {
    throw SourceError(place, "\"" + option + "\" is not a picture option (flip, ground=N)");
  }
}

bool isHandDrawn(const std::string& file) { return endsWith(file, ".txt") || endsWith(file, ".screen"); }

RgbaPicture mirrored(const RgbaPicture& picture) {
  RgbaPicture result = picture;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) result.at(x, y) = picture.at(picture.width - 1 - x, y);
  return result;
}

// Relative luminance as WCAG defines it: each sRGB channel is brought back to linear light, then
// weighted. The weights add up to 1, so black gives 0 and white 1.
double luminance(const Rgba& colour) {
  auto linear = [](std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The figure at 24x24 with crisp edges: a pixel at least half covered
// takes the figure's own colour there (not a blend with the ground, which
// would fringe it with a paler colour), any other pixel is ground, and
// ground that touches a faint edge of the figure is outline.
IndexedPicture drawFigure(const RgbaPicture& figure, int box, int ground) {
  const Rgba groundColour = kEgaColours[ground];
  RgbaPicture shadow = figure;
  // An all-black copy fitted on white shows the coverage alone: the darker a pixel, the more of it
  // the figure fills. The figure's own colours could not tell a white figure from bare ground.
  for (Rgba& pixel : shadow.pixels) pixel = {0, 0, 0, pixel.a};
  const RgbaPicture coverage = fitOnWhiteSquare(shadow, box, kWordPictureSide);
  // Must use the same box and side as the coverage, as the two are read pixel by pixel together.
  // On black the ground adds nothing, leaving colour times coverage.
  const RgbaPicture onBlack = fitOnSquare(figure, box, kWordPictureSide, {0, 0, 0, 255});
  IndexedPicture own(kWordPictureSide, kWordPictureSide, static_cast<std::uint8_t>(ground));
  for (int y = 0; y < kWordPictureSide; ++y) {
    for (int x = 0; x < kWordPictureSide; ++x) {
      const int covered = 255 - coverage.at(x, y).r;
      // At least half of 255. This also keeps `covered` away from zero for the division below.
      if (covered < 128) continue;
      const Rgba& sum = onBlack.at(x, y);
      // Undoes the blend: a channel of 200 at coverage 204 shows as 160, and 160 * 255 / 204 is
      // 200 again. The cap catches rounding, which could pass 255 and wrap in a byte.
      auto unblend = [covered](std::uint8_t c) { return static_cast<std::uint8_t>(std::min(255, c * 255 / covered)); };
      own.at(x, y) = static_cast<std::uint8_t>(nearestEgaColour({unblend(sum.r), unblend(sum.g), unblend(sum.b), 255}));
    }
  }
  // The same limit as in the loop above: 255 - r >= 128 exactly when r < 128. If the two drifted
  // apart, ground pixels would be judged as figure.
  auto covered = [&](int x, int y) { return coverage.at(x, y).r < 128; };
  // Black or white, whichever stands out more: on white ground 21 to 1 against 1 to 1 gives 0.
  const int outline =
      contrastRatio(groundColour, kEgaColours[0]) > contrastRatio(groundColour, kEgaColours[15]) ? 0 : 15;
  IndexedPicture result = own;
  for (int y = 0; y < kWordPictureSide; ++y) {
    for (int x = 0; x < kWordPictureSide; ++x) {
      if (covered(x, y)) continue;
      bool faintNeighbour = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Corners count as touching. The pixel itself is passed over too, as it is known not to
          // be covered.
          if (nx < 0 || ny < 0 || nx >= kWordPictureSide || ny >= kWordPictureSide || !covered(nx, ny)) continue;
          // Judged on the EGA colour chosen, not the source colour, because that is what will be
          // seen.
          faintNeighbour |= contrastRatio(kEgaColours[own.at(nx, ny)], groundColour) < kFaintEdge;
        }
      }
      if (faintNeighbour) result.at(x, y) = static_cast<std::uint8_t>(outline);
    }
  }
  return result;
}

IndexedPicture drawHandDrawn(const WordPicture& picture, const std::string& path) {
  // 15 is the default, so an explicit ":ground=15" looks the same as none and passes.
  if (picture.ground != 15) throw ToolError(path + ": a picture drawn in the 16 colours brings its own ground");
  IndexedPicture drawn = loadPicture(path);
  if (drawn.width != kWordPictureSide || drawn.height != kWordPictureSide)
    throw ToolError(path + ": the picture is " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height) +
                    "; a word picture drawn in the 16 colours is 24x24");
  if (!picture.flip) return drawn;
  IndexedPicture result = drawn;
  // Reads from `drawn` and writes to `result`; swapping within one picture by this loop would
  // overwrite the right half's source.
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) result.at(x, y) = drawn.at(drawn.width - 1 - x, y);
  return result;
}

}  // namespace

double contrastRatio(const Rgba& a, const Rgba& b) {
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 keeps black from dividing by zero and sets the top at 1.05 / 0.05 = 21. A grey of 170
  // in each channel on white gives about 1.05 / 0.452 = 2.3, a faint edge. The order of the
  // arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

WordPicture parseWordPicture(const Word& word) {
  WordPicture picture;
  picture.place = word.place;
  std::string text = word.text;
  const std::size_t colon = text.find(':');
  if (colon != std::string::npos) {
    std::string options = text.substr(colon + 1);
    text.resize(colon);
    // For "cat.png:flip:ground=1" this reads "flip", then "ground=1". `<=` makes a trailing colon
    // yield an empty option, which applyOption refuses.
    for (std::size_t start = 0; start <= options.size();) {
      const std::size_t end = std::min(options.find(':', start), options.size());
      applyOption(picture, options.substr(start, end - start), word.place);
      start = end + 1;
    }
  }
  if (endsWith(text, ".png") || isHandDrawn(text)) {
    picture.file = text;
    return picture;
  }
  std::vector<std::uint32_t> points = parseCodePoints(text, word.place);
  // An emoji presentation selector after the character changes nothing here.
  if (points.size() == 2 && points[1] == 0xFE0F) points.pop_back();
  // Text that is not UTF-8 arrives with no points and is refused here as well, like plain ASCII
  // letters. Whether the font has the character comes out when it is drawn.
  if (points.size() != 1 || points[0] < 0x80)
    throw SourceError(word.place, "a picture is a .png, .txt or .screen file or one emoji, not \"" + text + "\"");
  picture.codePoint = points[0];
  return picture;
}

IndexedPicture drawWordPicture(const WordPicture& picture, const std::filesystem::path& folder, const EmojiFont& font) {
  try {
    if (picture.file.empty()) {
      const RgbaPicture glyph = font.draw(picture.codePoint);
      // An emoji is fitted into 22 of the 24 pixels; a PNG below may fill all 24.
      return drawFigure(picture.flip ? mirrored(glyph) : glyph, kEmojiBox, picture.ground);
    }
    const std::string path = (folder / picture.file).string();
    if (!std::filesystem::exists(path)) throw ToolError(path + ": the picture is missing");
    if (isHandDrawn(picture.file)) return drawHandDrawn(picture, path);
    const RgbaPicture drawn = readPng(path);
    return drawFigure(picture.flip ? mirrored(drawn) : drawn, kWordPictureSide, picture.ground);
  } catch (const SourceError&) {
    // SourceError is itself a ToolError. Without this clause the one below would replace its place
    // and put a second one in front of its text.
    throw;
  } catch (const ToolError& error) {
    throw SourceError(picture.place, error.what());
  }
}

}  // namespace tools
