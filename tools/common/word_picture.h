#pragma once
// One word picture: how the list names it, and drawing it at 24x24 in the
// 16 colours so that a child sees the thing at once.
#include <cstdint>
#include <filesystem>
#include <string>

#include "emoji.h"
#include "picture.h"
#include "text_source.h"

namespace tools {

inline constexpr int kWordPictureSide = 24;
inline constexpr int kEmojiBox = 22;  // room for an outline all round

struct WordPicture {
  std::string file;             // drawn by hand, relative to the list; or
  std::uint32_t codePoint = 0;  // an emoji
  bool flip = false;            // mirrored, left to right
  int ground = 15;              // the colour behind the figure
  SourcePlace place;
};

// "🐱", "U+1F431" or "words/cat.png", then options: ":flip" and ":ground=N".
WordPicture parseWordPicture(const Word& word);

// A figure whose edge is nearly the ground's colour (a white dog on white)
// gets a dark outline there; the ground around a figure is plain.
IndexedPicture drawWordPicture(const WordPicture& picture, const std::filesystem::path& folder, const EmojiFont& font);

// The contrast of two colours as legibility guides count it, 1 to 21.
double contrastRatio(const Rgba& a, const Rgba& b);

}  // namespace tools
