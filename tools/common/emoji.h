#pragma once
// Emoji drawn from the colour emoji font, for word pictures.
#include <cstdint>
#include <memory>
#include <string>

#include "picture.h"

namespace tools {

inline constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class EmojiFont {
 public:
  explicit EmojiFont(const std::string& path = kEmojiFont);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool has(std::uint32_t codePoint) const;
  // The glyph at the font's bitmap size, in straight (not premultiplied) colour;
  // a ToolError when the font has no such character.
  RgbaPicture draw(std::uint32_t codePoint) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace tools
