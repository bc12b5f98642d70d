/*
 * Turns a word list into the words file, the picture library and the sayings. parseWordList checks
 * the text and yields entries without opening a picture; buildWordEntries draws the pictures,
 * compares them and only then puts the output together, and buildWords joins the two steps. In
 * buildWordEntries `entries` and `drawn` run in parallel, one index for a word and its pictures.
 * The first fault throws, so nothing half built is returned.
 */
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
    // Word 10 is held against words 4 to 9, word 3 against 0 to 2. The test comes before the
    // subtraction because an unsigned index below 6 would wrap round to a huge number.
    for (std::size_t j = i >= kLevelWords - 1 ? i - (kLevelWords - 1) : 0; j < i; ++j) {
      // A short list that was repeated to fill the words file can meet its own word again within
      // seven.
      if (entries[i].word == entries[j].word) continue;
      for (const IndexedPicture& mine : drawn[i]) {
        for (const IndexedPicture& theirs : drawn[j]) {
          // A larger difference means less alike. Two words with two pictures each take four
          // comparisons, and one close pair is enough to refuse.
          if (pictureDifference(mine, theirs) >= kTooAlike) continue;
          throw SourceError(entries[i].place, "\"" + entries[i].word + "\" looks too like \"" + entries[j].word +
                                                  "\" (line " + std::to_string(entries[j].place.line) +
                                                  ") to be in one level with it");
        }
      }
    }
  }
}

// "say=you-eff-oh": letters, ' and -, with _ for a blank.
std::string parseSaying(const Word& word) {
  std::string say = word.text.substr(4);
  for (std::size_t i = 0; i < say.size(); ++i) {
    char& c = say[i];
    // Changed before the test below, which lets a blank pass; a real blank cannot occur, since it
    // would have ended the word.
    if (c == '_') c = ' ';
    if ((c < 'a' || c > 'z') && c != ' ' && c != '\'' && c != '-') {
      SourcePlace place = word.place;
      // The 4 is the length of "say=". With the word at column 10, the 9 in "say=a9" has i = 1 and
      // is reported at column 15. Bytes equal columns here because the characters before it have
      // passed as ASCII.
      place.column += static_cast<int>(4 + i);
      throw SourceError(place, "how to say a word is written in a to z, ' and -, with _ for a blank");
    }
  }
  // An empty saying must not get through: parseWordList takes an empty `say` to mean that none was
  // given.
  if (say.empty()) throw SourceError(word.place, "say= needs how to say the word");
  return say;
}

}  // namespace

std::vector<WordEntry> parseWordList(const std::string& file, std::string_view text, int minWords) {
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
    WordEntry entry{word.text, {}, {}, word.place};
    for (std::size_t i = 1; i < words.size(); ++i) {
      // The saying may stand before, between or after the pictures and does not count as one of
      // the two.
      if (words[i].text.rfind("say=", 0) == 0) {
        if (!entry.say.empty()) throw SourceError(words[i].place, "a word is said one way");
        entry.say = parseSaying(words[i]);
      } else if (entry.pictures.size() == 2) {
        throw SourceError(words[i].place, "a word has at most two pictures");
      } else {
        entry.pictures.push_back(parseWordPicture(words[i]));
      }
    }
    if (entry.pictures.empty()) throw SourceError(word.place, "\"" + word.text + "\" has no pictures");
    entries.push_back(entry);
  }
  if (entries.size() < static_cast<std::size_t>(minWords))
    throw SourceError({file, 0, 0},
                      std::to_string(entries.size()) + " words; the game needs at least " + std::to_string(minWords));
  return entries;
}

BuiltWords buildWords(const std::string& file, std::string_view text, const std::string& suffix) {
  return buildWordEntries(parseWordList(file, text), std::filesystem::path(file).parent_path(), suffix, 0, file);
}

BuiltWords buildWordEntries(const std::vector<WordEntry>& listed, const std::filesystem::path& folder,
                            const std::string& suffix, std::size_t leastWords, const std::string& dateFrom) {
  // Whole copies are added, so five words with leastWords 16 become 20. An empty list would never
  // grow, hence the first test.
  std::vector<WordEntry> entries = listed;
  while (!listed.empty() && entries.size() < leastWords) entries.insert(entries.end(), listed.begin(), listed.end());
  const EmojiFont font;
  std::vector<std::vector<IndexedPicture>> drawn;
  for (const WordEntry& entry : entries) {
    drawn.emplace_back();
    for (const WordPicture& picture : entry.pictures) drawn.back().push_back(drawWordPicture(picture, folder, font));
  }
  // This needs the pictures of all entries, repeats included, so drawing is finished first.
  refuseLookAlikes(entries, drawn);
  BuiltWords built;
  std::vector<NamedBytes> members;
  for (std::size_t w = 0; w < entries.size(); ++w) {
    const std::string& word = entries[w].word;
    built.wordsFile.insert(built.wordsFile.end(), word.begin(), word.end());
    built.wordsFile.push_back('\n');   // a separator after every word, the last one too
    if (w >= listed.size()) continue;  // listed again: its pictures are in already
    if (!entries[w].say.empty()) built.pronunciations += word + " " + entries[w].say + "\n";
    // "cat" with suffix "lq3" gives cat.lq3 and cat2.lq3. Seven letters and the 2 make eight
    // characters, the most a DOS base name holds.
    const std::string second = word.substr(0, kMaxWordLetters) + "2";
    for (std::size_t i = 0; i < drawn[w].size(); ++i)
      members.push_back({(i == 0 ? word : second) + "." + suffix, encodePicturePcx(drawn[w][i])});
  }
  std::uint16_t date = 0, time = 0;
  // When there is no such file the build still goes on, with date and time left at 0.
  if (std::filesystem::exists(dateFrom)) dosStamp(dateFrom, date, time);
  built.library = createLibrary(members, date, time, dateFrom);
  return built;
}

}  // namespace tools
