#include "word_list.h"

#include <filesystem>
#include <set>

#include "emoji.h"
#include "library_file.h"
#include "pcx_picture.h"
#include "picture.h"
#include "png_file.h"
#include "text_source.h"

namespace tools {

namespace {

// The code points of UTF-8 text; empty when it is not UTF-8.
std::vector<std::uint32_t> codePoints(std::string_view text) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {};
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

WordPicture parsePicture(const Word& word) {
  WordPicture picture{"", 0, word.place};
  const std::string& text = word.text;
  if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0) {
    picture.png = text;
    return picture;
  }
  std::vector<std::uint32_t> points;
  if (text.rfind("U+", 0) == 0) {
    for (std::size_t start = 2; start <= text.size();) {
      std::size_t end = text.find("+U+", start);
      std::string hex = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::size_t used = 0;
      unsigned long value = 0;
      try {
        value = std::stoul(hex, &used, 16);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used == 0 || used != hex.size() || value > 0x10FFFF)
        throw SourceError(word.place, "\"" + text + "\" is not a code point such as U+1F431");
      points.push_back(static_cast<std::uint32_t>(value));
      if (end == std::string::npos) break;
      start = end + 3;
    }
  } else {
    points = codePoints(text);
  }
  // An emoji presentation selector after the character changes nothing here.
  if (points.size() == 2 && points[1] == 0xFE0F) points.pop_back();
  if (points.size() != 1 || points[0] < 0x80)
    throw SourceError(word.place, "a picture is a .png file or one emoji, not \"" + text + "\"");
  picture.codePoint = points[0];
  return picture;
}

IndexedPicture drawPicture(const WordPicture& picture, const std::filesystem::path& folder, const EmojiFont& font) {
  try {
    if (!picture.png.empty()) {
      const std::string path = (folder / picture.png).string();
      if (!std::filesystem::exists(path)) throw ToolError(path + ": the picture is missing");
      return toEgaColours(fitOnWhiteSquare(readPng(path), kWordPictureSide, kWordPictureSide), true, path);
    }
    return toEgaColours(fitOnWhiteSquare(font.draw(picture.codePoint), kEmojiBox, kWordPictureSide), true, "emoji");
  } catch (const SourceError&) {
    throw;
  } catch (const ToolError& error) {
    throw SourceError(picture.place, error.what());
  }
}

}  // namespace

std::vector<WordEntry> parseWordList(const std::string& file, std::string_view text) {
  std::vector<WordEntry> entries;
  std::set<std::string> seen;
  for (const SourceLine& line : readSourceLines(file, text)) {
    const std::vector<Word>& words = line.words;
    if (words.empty()) continue;
    const Word& word = words[0];
    if (word.text.size() > static_cast<std::size_t>(kMaxWordLetters))
      throw SourceError(word.place, "\"" + word.text + "\" has more than 7 letters");
    for (std::size_t i = 0; i < word.text.size(); ++i) {
      if (word.text[i] < 'a' || word.text[i] > 'z') {
        SourcePlace place = word.place;
        place.column += static_cast<int>(i);
        throw SourceError(place, "\"" + word.text + "\" has a letter outside a to z");
      }
    }
    if (!seen.insert(word.text).second) throw SourceError(word.place, "\"" + word.text + "\" is listed twice");
    if (words.size() == 1) throw SourceError(word.place, "\"" + word.text + "\" has no pictures");
    if (words.size() > 3) throw SourceError(words[3].place, "a word has at most two pictures");
    WordEntry entry{word.text, {}, word.place};
    for (std::size_t i = 1; i < words.size(); ++i) entry.pictures.push_back(parsePicture(words[i]));
    entries.push_back(entry);
  }
  if (entries.size() < static_cast<std::size_t>(kMinWords))
    throw SourceError({file, 0, 0},
                      std::to_string(entries.size()) + " words; the game needs at least " + std::to_string(kMinWords));
  return entries;
}

BuiltWords buildWords(const std::string& file, std::string_view text, const std::string& suffix) {
  const std::vector<WordEntry> entries = parseWordList(file, text);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  const EmojiFont font;
  BuiltWords built;
  std::vector<NamedBytes> members;
  for (const WordEntry& entry : entries) {
    built.wordsFile.insert(built.wordsFile.end(), entry.word.begin(), entry.word.end());
    built.wordsFile.push_back('\n');  // a separator after every word, the last one too
    const std::string second = entry.word.substr(0, kMaxWordLetters) + "2";
    for (std::size_t i = 0; i < entry.pictures.size(); ++i)
      members.push_back({(i == 0 ? entry.word : second) + "." + suffix,
                         encodePicturePcx(drawPicture(entry.pictures[i], folder, font))});
  }
  std::uint16_t date = 0, time = 0;
  if (std::filesystem::exists(file)) dosStamp(file, date, time);
  built.library = createLibrary(members, date, time, file);
  return built;
}

}  // namespace tools
