/*
 * Writes UTF-8 text in one colour onto an indexed picture, using FreeType's monochrome glyphs. The
 * text is split into code points, and render() walks them with a pen, handing each inked pixel to
 * a callable. That lets the same walk measure the text, with a callable that does nothing, and
 * paint its shadow, edge and face. Each public call opens the font afresh and closes it at the
 * end.
 */
#include "lettering.h"

#include <ft2build.h>

#include <cstdint>
#include <vector>
#include FT_FREETYPE_H

#include "source_error.h"

namespace tools {

namespace {

class Face {
 public:
  Face(const std::string& file, int size) {
    if (FT_Init_FreeType(&library_) != 0) throw ToolError("FreeType cannot start");
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
      // The destructor does not run when a constructor throws, so what was opened has to be
      // released by hand before each throw.
      FT_Done_FreeType(library_);
      throw ToolError(file + ": not a font FreeType can read");
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) {
      close();
      throw ToolError(file + ": cannot be set to " + std::to_string(size) + " pixels");
    }
  }
  ~Face() { close(); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  FT_Face get() const { return face_; }

 private:
  void close() {
    // The face before the library that owns it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

std::vector<std::uint32_t> codePoints(const std::string& text) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot begin a
    // character. The next test also refuses a character cut off by the end of the text.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
      throw ToolError("lettering \"" + text + "\" is not UTF-8");
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For 0xC3
    // 0xA9 that is 3, then 3 << 6 | 0x29 = 0xE9.
    std::uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) throw ToolError("lettering \"" + text + "\" is not UTF-8");
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

// Calls ink(x, y) for every inked pixel of the text with its pen starting at
// (x, baseline); returns the advance.
template <typename Ink>
int render(const Face& face, const std::string& text, int x, int baseline, Ink ink) {
  FT_Face f = face.get();
  int pen = x;
  FT_UInt previous = 0;
  for (std::uint32_t point : codePoints(text)) {
    const FT_UInt glyph = FT_Get_Char_Index(f, point);
    // Glyph 0 is the font's sign for a missing character, so no kerning is sought beside it. It is
    // still drawn, as whatever the font shows for it.
    if (previous != 0 && glyph != 0 && FT_HAS_KERNING(f)) {
      FT_Vector kerning{};
      // FreeType counts in 64ths of a pixel here, as it does for the advance and the ascender; the
      // shift leaves whole pixels.
      if (FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &kerning) == 0)
        pen += static_cast<int>(kerning.x >> 6);
    }
    if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
      throw ToolError("lettering: a glyph cannot be drawn");
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows != 0)
      throw ToolError("lettering: the font gave no monochrome glyph");
    for (unsigned row = 0; row < bitmap.rows; ++row)
      for (unsigned column = 0; column < bitmap.width; ++column) {
        // Eight pixels a byte, the leftmost in the high bit.
        const unsigned char byte = bitmap.buffer[row * bitmap.pitch + column / 8];
        if (byte & (0x80 >> (column % 8)))
          ink(pen + slot->bitmap_left + static_cast<int>(column), baseline - slot->bitmap_top + static_cast<int>(row));
      }
    pen += static_cast<int>(slot->advance.x >> 6);
    previous = glyph;
  }
  return pen - x;
}

}  // namespace

int letteringWidth(const std::string& text, const LetteringStyle& style) {
  Face face(style.fontFile, style.size);
  return render(face, text, 0, 0, [](int, int) {});
}

void letter(IndexedPicture& picture, int x, int y, const std::string& text, const LetteringStyle& style) {
  Face face(style.fontFile, style.size);
  // The width is needed before any painting, since centred and right-aligned text start to the
  // left of x by half or all of it.
  const int width = render(face, text, 0, 0, [](int, int) {});
  const int left = style.align == Align::left ? x : style.align == Align::centre ? x - width / 2 : x - width;
  // y is the top of the text, but glyphs hang from the baseline: with y = 10 and an ascender of 11
  // pixels it lies at 21.
  const int baseline = y + static_cast<int>(face.get()->size->metrics.ascender >> 6);
  // Makes an ink callable for one colour and shift; it does the clipping, so text may run off the
  // picture.
  auto paint = [&picture](int colour, int dx, int dy) {
    return [&picture, colour, dx, dy](int px, int py) {
      px += dx, py += dy;
      if (px >= 0 && py >= 0 && px < picture.width && py < picture.height)
        picture.at(px, py) = static_cast<std::uint8_t>(colour);
    };
  };
  // The order matters, as each pass covers the last: shadow, then edge, then the letters
  // themselves.
  if (style.shadow >= 0) {
    const int offset = style.size >= 24 ? 2 : 1;
    render(face, text, left, baseline, paint(style.shadow, offset, offset));
  }
  // The edge is the text painted eight times, one pixel off in each direction; the letters then
  // cover the middle.
  if (style.edge >= 0)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) render(face, text, left, baseline, paint(style.edge, dx, dy));
  render(face, text, left, baseline, paint(style.colour, 0, 0));
}

}  // namespace tools
