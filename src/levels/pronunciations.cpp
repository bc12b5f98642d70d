/*
 * Looks up how a word should be spelled for the speech device. The first lookup loads the
 * episode's file, parsePronunciations cuts it into lines, and parseLine keeps or drops each one.
 * Later lookups use the kept list, and a word without an entry is said as it is written.
 */
#include "levels/pronunciations.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "levels/words.h"
#include "platform/dos.h"
#include "records/episode.h"

namespace {

constexpr int kLongestFile = 16384;
constexpr std::size_t kLongestSaying = 60;

bool isWord(std::string_view text) {
  return !text.empty() && text.size() <= static_cast<std::size_t>(kWordLetters) &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isSaying(std::string_view text) {
  return !text.empty() && text.size() <= kLongestSaying && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-';
  });
}

std::optional<Pronunciation> parseLine(std::string_view line) {
  // Removes the carriage return of a CR LF line end; left in place, it would make isSaying refuse
  // the line.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The first blank ends the word, so a line that starts with a blank has an empty word and is
  // refused.
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view word = line.substr(0, blank);
  std::string_view say = line.substr(blank + 1);
  while (!say.empty() && say.front() == ' ') say.remove_prefix(1);
  while (!say.empty() && say.back() == ' ') say.remove_suffix(1);
  if (!isWord(word) || !isSaying(say)) return std::nullopt;
  return Pronunciation{std::string(word), std::string(say)};
}

bool loaded = false;
std::vector<Pronunciation> pronunciations;

}  // namespace

std::vector<Pronunciation> parsePronunciations(const uint8_t* text, std::size_t length) {
  std::vector<Pronunciation> found;
  const std::string_view all(reinterpret_cast<const char*>(text), length);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    if (auto line = parseLine(all.substr(start, end - start))) found.push_back(*line);
    // Steps over the newline. For a last line without one, end is the text's size, so start passes
    // it and the loop ends.
    start = end + 1;
  }
  return found;
}

const std::vector<Pronunciation>& episodePronunciations() {
  if (loaded) return pronunciations;
  // Set before the file is opened, so a missing or unreadable file is not tried again at each
  // lookup.
  loaded = true;
  const std::string name = std::string(episode().prefix) + ".say";
  const int file = pc::dosOpen(name.c_str(), pc::FileMode::read);
  if (file < 0) return pronunciations;
  std::vector<uint8_t> text(kLongestFile);
  const int n = pc::dosRead(file, text.data(), kLongestFile);
  pc::dosClose(file);
  if (n > 0) pronunciations = parsePronunciations(text.data(), static_cast<std::size_t>(n));
  return pronunciations;
}

std::string howToSay(const char* word) {
  // With a word listed twice, the first line wins.
  for (const Pronunciation& p : episodePronunciations())
    if (p.word == word) return p.say;
  return word;
}

void resetPronunciations() {
  // Both go together: with the flag left set, the emptied list would count as loaded.
  loaded = false;
  pronunciations.clear();
}
