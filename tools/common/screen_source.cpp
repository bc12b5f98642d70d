/*
 * Draws a picture from a list of commands, one a line, in the order they stand, so later shapes
 * cover earlier ones. parseScreen takes a nesting slot and lets a ScreenReader go through the
 * lines; "size" must come first, as it makes the picture that the other commands paint on. Shapes
 * go through a Painter, which clips them at the edges, and lettering goes to letter. "place" loads
 * its file through loadNamedPicture, which can lead back into parseScreen for another screen; the
 * shared nesting count ends such a chain.
 */
#include "screen_source.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "lettering.h"
#include "picture_source.h"
#include "text_source.h"

namespace tools {

namespace {

constexpr int kMaxSide = 640;
constexpr int kMaxNesting = 4;  // screens placing screens, not for ever
// Counts the screens being read at this moment; it is shared because each placed screen gets a
// ScreenReader of its own.
int nesting = 0;

// Holds one level of nesting for as long as it lives, also when reading throws. If the constructor
// throws, the count has not been raised and the destructor does not run, so the two stay in step.
struct NestingGuard {
  explicit NestingGuard(const std::string& file) {
    // Four screens may be open at once; the fifth is refused, which also stops a screen that
    // places itself.
    if (nesting >= kMaxNesting) throw ToolError(file + ": screens placed inside each other too deeply");
    ++nesting;
  }
  ~NestingGuard() { --nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// Paints on a picture it only refers to, so that picture must outlive it. Every shape ends in
// point, the one place that clips; the colour is stored as given, so its range is the caller's
// concern.
class Painter {
 public:
  explicit Painter(IndexedPicture& picture) : picture_(picture) {}
  void point(int x, int y, int colour) {
    if (x >= 0 && y >= 0 && x < picture_.width && y < picture_.height)
      picture_.at(x, y) = static_cast<std::uint8_t>(colour);
  }
  // Both corners are included; if the second lies before the first, nothing is drawn.
  void rect(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) point(x, y, colour);
  }
  void box(int x1, int y1, int x2, int y2, int width, int colour) {
    // Each turn draws a frame one pixel further in: width 2 on 0 0 9 9 gives the frames 0 to 9 and
    // 1 to 8.
    for (int k = 0; k < width; ++k) {
      rect(x1 + k, y1 + k, x2 - k, y1 + k, colour);
      rect(x1 + k, y2 - k, x2 - k, y2 - k, colour);
      rect(x1 + k, y1 + k, x1 + k, y2 - k, colour);
      rect(x2 - k, y1 + k, x2 - k, y2 - k, colour);
    }
  }
  // A square brush of `width` pixels moved along the line.
  void line(int x1, int y1, int x2, int y2, int width, int colour) {
    // One step per pixel of the longer side leaves no gaps. From 0,0 to 4,2 there are 4 steps, and
    // y runs 0, 1, 1, 2, 2, as lround takes halves away from zero.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // An even brush reaches one pixel further right and down: width 4 covers x - 1 to x + 2.
    const int back = (width - 1) / 2, ahead = width / 2;
    for (int i = 0; i <= steps; ++i) {
      const int x = steps == 0 ? x1 : x1 + static_cast<int>(std::lround(double(x2 - x1) * i / steps));
      const int y = steps == 0 ? y1 : y1 + static_cast<int>(std::lround(double(y2 - y1) * i / steps));
      rect(x - back, y - back, x + ahead, y + ahead, colour);
    }
  }
  // The ellipse test is multiplied out, so a radius of 0 needs no division and gives a straight
  // line or a point. For radius 3 it comes to x*x + y*y <= 9.5: 2,2 (8) is in, 3,1 (10) is out.
  // The products are taken in double because 640 to the fourth power does not fit a 32-bit int.
  void disc(int cx, int cy, int rx, int ry, int colour) {
    for (int y = -ry; y <= ry; ++y)
      for (int x = -rx; x <= rx; ++x)
        if (double(x) * x * ry * ry + double(y) * y * rx * rx <= double(rx) * rx * ry * ry + 0.5 * rx * ry)
          point(cx + x, cy + y, colour);
  }
  // Draws what lies in the outer ellipse but not in the one whose radii are `width` smaller.
  // Unlike disc, a radius of 0 draws nothing.
  void ring(int cx, int cy, int rx, int ry, int width, int colour) {
    for (int y = -ry; y <= ry; ++y)
      for (int x = -rx; x <= rx; ++x) {
        auto inside = [&](int a, int b) {
          // With no inner ellipse left there is no hole: radius 3 and width 3 give a full disc.
          if (a <= 0 || b <= 0) return false;
          return double(x) * x * b * b + double(y) * y * a * a <= double(a) * a * b * b + 0.5 * a * b;
        };
        if (inside(rx, ry) && !inside(rx - width, ry - width)) point(cx + x, cy + y, colour);
      }
  }
  // Even-odd fill through pixel centres, with the outline drawn too.
  void polygon(const std::vector<std::pair<int, int>>& corners, int colour) {
    // Needs at least one corner; command lets through no fewer than three.
    int top = corners[0].second, bottom = top;
    for (auto [x, y] : corners) top = std::min(top, y), bottom = std::max(bottom, y);
    for (int y = top; y <= bottom; ++y) {
      std::vector<double> crossings;
      for (std::size_t i = 0; i < corners.size(); ++i) {
        auto [ax, ay] = corners[i];
        auto [bx, by] = corners[(i + 1) % corners.size()];
        const double yc = y + 0.5;
        // Counting one end of an edge and not the other keeps the crossings of a closed outline
        // even. A level edge never passes, so by - ay is not 0.
        if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) crossings.push_back(ax + (yc - ay) * (bx - ax) / (by - ay));
      }
      std::sort(crossings.begin(), crossings.end());
      // Fills between pairs of crossings where a pixel's centre lies inside: crossings 2.0 and 5.0
      // fill x 2, 3 and 4.
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x <= static_cast<int>(crossings[i + 1] - 0.5);
             ++x)
          point(x, y, colour);
    }
    // The fill can stop short of the right and bottom edges, which the outline adds.
    for (std::size_t i = 0; i < corners.size(); ++i) {
      auto [ax, ay] = corners[i];
      auto [bx, by] = corners[(i + 1) % corners.size()];
      line(ax, ay, bx, by, 1, colour);
    }
  }
  void place(const IndexedPicture& picture, int x, int y, int scale, unsigned clear, bool flip) {
    for (int py = 0; py < picture.height * scale; ++py)
      for (int px = 0; px < picture.width * scale; ++px) {
        // Each source pixel fills a block of scale x scale. Flipped, a picture 4 wide at scale 2
        // starts with column 3 for px 0 and 1.
        const int sx = flip ? picture.width - 1 - px / scale : px / scale;
        const int colour = picture.at(sx, py / scale);
        // `clear` has one bit for each colour left out: colours 0 and 5 make 33.
        if (!(clear & (1u << colour))) point(x + px, y + py, colour);
      }
  }

 private:
  IndexedPicture& picture_;
};

const std::map<std::string, std::string>& fontFiles() {
  static const std::map<std::string, std::string> files = {
      {"sans", "DejaVuSans.ttf"},
      {"bold", "DejaVuSans-Bold.ttf"},
      {"serif", "DejaVuSerif.ttf"},
      {"serifbold", "DejaVuSerif-Bold.ttf"},
      {"mono", "DejaVuSansMono.ttf"},
      {"monobold", "DejaVuSansMono-Bold.ttf"},
      {"condensed", "DejaVuSansCondensed-Bold.ttf"},
  };
  return files;
}

// Goes through one file's commands and keeps the picture between them. Each file needs a fresh
// one, since sized_ is not reset.
class ScreenReader {
 public:
  ScreenReader(const std::string& file) : file_(file), folder_(std::filesystem::path(file).parent_path()) {}

  IndexedPicture read(std::string_view text) {
    for (const SourceLine& line : readSourceLines(file_, text)) {
      // Lettering keeps its quoted text whole, '#' and blanks included.
      const std::size_t quote = line.text.find('"');
      const std::vector<Word> words =
          quote == std::string::npos ? line.words
                                     : splitWords(file_, line.number, std::string_view(line.text).substr(0, quote));
      if (words.empty()) {
        if (quote != std::string::npos) throw SourceError({file_, line.number, 0}, "lettering needs \"text\" first");
        continue;
      }
      command(line, words, quote);
    }
    if (!sized_) throw SourceError({file_, 0, 0}, "nothing drawn: a screen starts with \"size W H\"");
    return picture_;
  }

 private:
  long number(const Word& word, long low, long high, const std::string& what) {
    return parseNumber(word, low, high, what);
  }
  int colour(const Word& word) { return static_cast<int>(number(word, 0, 15, "a colour")); }
  // Shapes may start off the picture, from -640 to 1280; the limits also bound the loops in
  // Painter.
  int x(const Word& word) { return static_cast<int>(number(word, -kMaxSide, 2 * kMaxSide, "x")); }
  int y(const Word& word) { return x(word); }
  void expect(const std::vector<Word>& words, std::size_t low, std::size_t high, const std::string& usage) {
    if (words.size() < low || words.size() > high) throw SourceError(words[0].place, usage);
  }

  void command(const SourceLine& line, const std::vector<Word>& words, std::size_t quote) {
    const std::string& name = words[0].text;
    if (name == "size") {
      expect(words, 3, 3, "\"size\" takes W H");
      if (sized_) throw SourceError(words[0].place, "\"size\" comes once, first");
      picture_ = IndexedPicture(static_cast<int>(number(words[1], 1, kMaxSide, "a width")),
                                static_cast<int>(number(words[2], 1, kMaxSide, "a height")));
      sized_ = true;
      return;
    }
    if (!sized_) throw SourceError(words[0].place, "a screen starts with \"size W H\"");
    // The words stop at the quote, so without this check the rest of the line would be dropped
    // unnoticed.
    if (quote != std::string::npos && name != "text")
      throw SourceError(words[0].place, "only \"text\" takes quoted lettering");
    Painter paint(picture_);
    if (name == "background") {
      expect(words, 2, 2, "\"background\" takes a colour 0-15");
      paint.rect(0, 0, picture_.width - 1, picture_.height - 1, colour(words[1]));
    } else if (name == "rect" || name == "box") {
      expect(words, 6, name == "box" ? 7 : 6,
             "\"" + name + "\" takes a colour and X1 Y1 X2 Y2" + (name == "box" ? " [WIDTH]" : ""));
      const int x1 = x(words[2]), y1 = y(words[3]), x2 = x(words[4]), y2 = y(words[5]);
      if (name == "rect")
        paint.rect(x1, y1, x2, y2, colour(words[1]));
      else
        paint.box(x1, y1, x2, y2, words.size() == 7 ? static_cast<int>(number(words[6], 1, 64, "a width")) : 1,
                  colour(words[1]));
    } else if (name == "line") {
      expect(words, 6, 7, "\"line\" takes a colour, X1 Y1 X2 Y2 and perhaps a width");
      paint.line(x(words[2]), y(words[3]), x(words[4]), y(words[5]),
                 words.size() == 7 ? static_cast<int>(number(words[6], 1, 64, "a width")) : 1, colour(words[1]));
    } else if (name == "disc" || name == "ring") {
      // RY comes before WIDTH, so a ring with a width must give both radii.
      expect(words, 5, name == "ring" ? 7 : 6,
             "\"" + name + "\" takes a colour, CX CY RX [RY]" + (name == "ring" ? " [WIDTH]" : ""));
      const int rx = static_cast<int>(number(words[4], 0, kMaxSide, "a radius"));
      const int ry = words.size() >= 6 ? static_cast<int>(number(words[5], 0, kMaxSide, "a radius")) : rx;
      if (name == "disc")
        paint.disc(x(words[2]), y(words[3]), rx, ry, colour(words[1]));
      else
        paint.ring(x(words[2]), y(words[3]), rx, ry,
                   words.size() == 7 ? static_cast<int>(number(words[6], 1, 64, "a width")) : 1, colour(words[1]));
    } else if (name == "polygon") {
      // Command and colour plus pairs make an even count: 8 words for three corners.
      if (words.size() < 8 || words.size() % 2 != 0)
        throw SourceError(words[0].place, "\"polygon\" takes a colour and three or more corners X Y");
      std::vector<std::pair<int, int>> corners;
      for (std::size_t i = 2; i < words.size(); i += 2) corners.push_back({x(words[i]), y(words[i + 1])});
      paint.polygon(corners, colour(words[1]));
    } else if (name == "place") {
      place(words);
    } else if (name == "text") {
      lettering(line, words, quote);
    } else {
      throw SourceError(words[0].place,
                        "expected size, background, rect, box, line, disc, ring, polygon, place or "
                        "text, not \"" +
                            name + "\"");
    }
  }

  // place FILE X Y [scale N] [clear C]... [flip]: every colour named by clear is left out.
  void place(const std::vector<Word>& words) {
    if (words.size() < 4)
      throw SourceError(words[0].place, "\"place\" takes a file, X Y and perhaps scale N, clear C, flip");
    int scale = 1;
    unsigned clear = 0;
    bool flip = false;
    for (std::size_t i = 4; i < words.size(); ++i) {
      if (words[i].text == "flip") {
        flip = true;
      } else if ((words[i].text == "scale" || words[i].text == "clear") && i + 1 < words.size()) {
        if (words[i].text == "scale")
          scale = static_cast<int>(number(words[i + 1], 1, 8, "a scale"));
        else
          clear |= 1u << colour(words[i + 1]);
        ++i;
      } else {
        throw SourceError(words[i].place, "expected scale N, clear C or flip, not \"" + words[i].text + "\"");
      }
    }
    const IndexedPicture picture = loadNamedPicture(folder_, words[1]);
    Painter(picture_).place(picture, x(words[2]), y(words[3]), scale, clear, flip);
  }

  // text COLOUR SIZE X Y [left|centre|right] [FONT] [edge C] [shadow C] "TEXT"
  void lettering(const SourceLine& line, const std::vector<Word>& words, std::size_t quote) {
    // The last quote ends the lettering, so quotes inside it are kept.
    const std::size_t end = line.text.rfind('"');
    if (quote == std::string::npos || end == quote)
      throw SourceError(words[0].place, "\"text\" ends with its lettering in double quotes");
    if (words.size() < 5) throw SourceError(words[0].place, "\"text\" takes a colour, SIZE X Y, options and \"TEXT\"");
    LetteringStyle style;
    style.colour = colour(words[1]);
    style.size = static_cast<int>(number(words[2], 6, 200, "a size"));
    std::string font = "sans";
    // Options come in any order, and of a repeated one the last counts.
    for (std::size_t i = 5; i < words.size(); ++i) {
      const std::string& option = words[i].text;
      if (option == "left" || option == "centre" || option == "right") {
        style.align = option == "left" ? Align::left : option == "centre" ? Align::centre : Align::right;
      } else if (fontFiles().count(option)) {
        font = option;
      } else if ((option == "edge" || option == "shadow") && i + 1 < words.size()) {
        (option == "edge" ? style.edge : style.shadow) = colour(words[++i]);
      } else {
        throw SourceError(words[i].place,
                          "expected left, centre, right, a font, edge C or shadow C, not \"" + option + "\"");
      }
    }
    style.fontFile = std::string(kLetteringFontFolder) + "/" + fontFiles().at(font);
    try {
      letter(picture_, x(words[3]), y(words[4]), line.text.substr(quote + 1, end - quote - 1), style);
    } catch (const SourceError&) {
      throw;
    } catch (const ToolError& error) {
      throw SourceError(words[0].place, error.what());
    }
  }

  std::string file_;
  std::filesystem::path folder_;
  IndexedPicture picture_;
  bool sized_ = false;
};

}  // namespace

IndexedPicture parseScreen(const std::string& file, std::string_view text) {
  // Held until read returns, so screens placed inside this one count as deeper.
  NestingGuard guard(file);
  return ScreenReader(file).read(text);
}

}  // namespace tools
