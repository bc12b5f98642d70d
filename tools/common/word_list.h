#pragma once
// The word list source: each word with how its two pictures are made, and
// the words file and word-picture library built from it.
#include <cstdint>
#include <filesystem>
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
  std::string say;                    // how the speech device is to say it; empty: as written
  SourcePlace place;
};

// A list shorter than `minWords` is refused.
std::vector<WordEntry> parseWordList(const std::string& file, std::string_view text, int minWords = kMinWords);

struct BuiltWords {
  std::vector<std::uint8_t> wordsFile;
  std::vector<std::uint8_t> library;
  std::string pronunciations;  // the ".say" file: "word how to say it" a line
};

// suffix: the episode's, as "lq3". Pictures are drawn and checked here; a
// missing PNG or an emoji the font lacks is a SourceError at its place.
BuiltWords buildWords(const std::string& file, std::string_view text, const std::string& suffix);

// The same from entries already read, their pictures relative to `folder`.
// The words file lists them again and again until it holds `leastWords`;
// a word is never refused for looking like itself.
BuiltWords buildWordEntries(const std::vector<WordEntry>& entries, const std::filesystem::path& folder,
                            const std::string& suffix, std::size_t leastWords, const std::string& dateFrom);

}  // namespace tools
