#include "word_list.h"

#include <filesystem>
#include <set>

#include "emoji.h"
#include "library_file.h"
#include "look_alike.h"
#include "pcx_picture.h"
#include "picture.h"
#include "png_file.h"
#include "text_source.h"

namespace tools {

namespace {

// A level takes seven words in a row from anywhere in the list (the list
// starts again after a skip of a few words), so no word may look like one
// of the six before it.
void refuseLookAlikes(const std::vector<WordEntry>& entries, const std::vector<std::vector<IndexedPicture>>& drawn) {
  constexpr std::size_t kLevelWords = 7;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    for (std::size_t j = i >= kLevelWords - 1 ? i - (kLevelWords - 1) : 0; j < i; ++j) {
      for (const IndexedPicture& mine : drawn[i]) {
        for (const IndexedPicture& theirs : drawn[j]) {
          if (pictureDifference(mine, theirs) >= kTooAlike) continue;
          throw SourceError(entries[i].place, "\"" + entries[i].word + "\" looks too like \"" + entries[j].word +
                                                  "\" (line " + std::to_string(entries[j].place.line) +
                                                  ") to be in one level with it");
        }
      }
    }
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
    for (std::size_t i = 1; i < words.size(); ++i) entry.pictures.push_back(parseWordPicture(words[i]));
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
  std::vector<std::vector<IndexedPicture>> drawn;
  for (const WordEntry& entry : entries) {
    drawn.emplace_back();
    for (const WordPicture& picture : entry.pictures) drawn.back().push_back(drawWordPicture(picture, folder, font));
  }
  refuseLookAlikes(entries, drawn);
  BuiltWords built;
  std::vector<NamedBytes> members;
  for (std::size_t w = 0; w < entries.size(); ++w) {
    const std::string& word = entries[w].word;
    built.wordsFile.insert(built.wordsFile.end(), word.begin(), word.end());
    built.wordsFile.push_back('\n');  // a separator after every word, the last one too
    const std::string second = word.substr(0, kMaxWordLetters) + "2";
    for (std::size_t i = 0; i < drawn[w].size(); ++i)
      members.push_back({(i == 0 ? word : second) + "." + suffix, encodePicturePcx(drawn[w][i])});
  }
  std::uint16_t date = 0, time = 0;
  if (std::filesystem::exists(file)) dosStamp(file, date, time);
  built.library = createLibrary(members, date, time, file);
  return built;
}

}  // namespace tools
