/*
 * Opens a colour bitmap font through FreeType and copies single emoji out of it as RgbaPictures.
 * The constructor selects the font's first bitmap size, which each later draw() uses. Any failure
 * on the way becomes a ToolError naming the font's path or the character.
 */
#include "emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "source_error.h"

namespace tools {

// Either handle may still be null when the constructor throws part way, so each is tested. The
// face goes first, because it belongs to the library.
struct EmojiFont::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

EmojiFont::EmojiFont(const std::string& path) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) throw ToolError("FreeType cannot start");
  if (FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0)
    throw ToolError(path + ": the emoji font cannot be opened (Debian's fonts-noto-color-emoji)");
  // A font of bitmap strikes: take its one size, then scale down ourselves.
  if (face_->face->num_fixed_sizes < 1 || FT_Select_Size(face_->face, 0) != 0)
    throw ToolError(path + ": the emoji font has no bitmap size");
}

// Defined here, where Face is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
EmojiFont::~EmojiFont() = default;

bool EmojiFont::has(std::uint32_t codePoint) const { return FT_Get_Char_Index(face_->face, codePoint) != 0; }

RgbaPicture EmojiFont::draw(std::uint32_t codePoint) const {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  FT_UInt glyph = FT_Get_Char_Index(face_->face, codePoint);
  if (glyph == 0) throw ToolError(std::string("the emoji font has no ") + name);
  if (FT_Load_Glyph(face_->face, glyph, FT_LOAD_COLOR) != 0 ||
      FT_Render_Glyph(face_->face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    throw ToolError(std::string("the emoji font cannot draw ") + name);
  const FT_Bitmap& bitmap = face_->face->glyph->bitmap;
  // The loop below reads four bytes a pixel, so any other pixel format has to be refused first.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
    throw ToolError(std::string("the emoji font has no colour picture for ") + name);
  RgbaPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (int y = 0; y < picture.height; ++y) {
    // Rows are pitch bytes apart, which need not be 4 times the width.
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* p = row + 4 * x;
      const int a = p[3];
      // Premultiplied in the font; straight colour here.
      auto straight = [a](int c) { return static_cast<std::uint8_t>(a ? std::min(255, (c * 255 + a / 2) / a) : 0); };
      picture.pixels.push_back({straight(p[2]), straight(p[1]), straight(p[0]), static_cast<std::uint8_t>(a)});
    }
  }
  return picture;
}

}  // namespace tools
