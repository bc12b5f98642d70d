#pragma once
// The word list source: each word with how its two pictures are made, and
// the words file and word-picture library built from it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source_error.h"
#include "word_picture.h"

namespace tools {

inline constexpr int kMaxWordLetters = 7;
inline constexpr int kMinWords = 16;
struct WordEntry {
  std::string word;
  std::vector<WordPicture> pictures;  // one or two
  SourcePlace place;
};

std::vector<WordEntry> parseWordList(const std::string& file, std::string_view text);

struct BuiltWords {
  std::vector<std::uint8_t> wordsFile;
  std::vector<std::uint8_t> library;
};

// suffix: the episode's, as "lq3". Pictures are drawn and checked here; a
// missing PNG or an emoji the font lacks is a SourceError at its place.
BuiltWords buildWords(const std::string& file, std::string_view text, const std::string& suffix);

}  // namespace tools
