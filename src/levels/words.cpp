#include "levels/words.h"

#include <algorithm>
#include <string>

#include "levels/match_state.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "records/episode.h"
#include "records/random_numbers.h"
#include "records/resident.h"
#include "shell/shutdown.h"

std::array<WordSlot, kWordCount> WordSlots{};
int32_t wordsOffset = 0;

namespace {

constexpr int kSevenWords = 56;     // seven words of up to 7 letters, a separator each
constexpr int kPerSkippedWord = 8;  // read for each word a restart passes over

bool isSeparator(uint8_t c) { return c == ' ' || c == '\n'; }

int readText(int file, uint8_t* into, int count) { return std::max(pc::dosRead(file, into, count), 0); }

}  // namespace

WordsTaken takeWords(const uint8_t* text, int n, int skip) {
  int at = 0, k = 0;
  for (; k < skip + kWordCount && at < n; ++k) {
    char* slot = WordSlots[std::max(k - skip, 0)].data();
    int length = 0;
    for (; at < n && !isSeparator(text[at]); ++at)
      if (length < kWordLetters) slot[length++] = static_cast<char>(text[at]);
    slot[length] = '\0';
    while (at < n && isSeparator(text[at])) ++at;
  }
  return {at, k};
}

void readWords() {
  const std::string name = std::string(episode().prefix) + ".3";
  const int file = pc::dosOpen(name.c_str(), pc::FileMode::read, true);
  if (file < 0) {
    setErrorText("Cannot find WORDS file");
    shutDown();
  }
  if (pc::dosSeek(file, wordsOffset, 0) < 0) {
    wordsOffset = 0;
    pc::dosSeek(file, 0, 0);
  }
  uint8_t* buffer = residentMemory.scratch.get();
  int skip = 0;
  int n = readText(file, buffer, kSevenWords);
  if (n < kSevenWords) {
    wordsOffset = 0;
    pc::dosSeek(file, 0, 0);
    skip = random(9) + 1;
    n = readText(file, buffer, kSevenWords + kPerSkippedWord * skip);
  }
  wrongCount = 0;
  const WordsTaken taken = takeWords(buffer, n, skip);
  wordsOffset += taken.characters;
  pc::dosClose(file);
  // Too few words would leave slots empty or from the level before, and the
  // pictures looked for would point at the library instead of this file.
  if (taken.words < skip + kWordCount) {
    setErrorText(("Too few words in the WORDS file " + name).c_str());
    shutDown();
  }
}

void resetWords() {
  WordSlots = {};
  wordsOffset = 0;
}

void inspectWords() {
  pc::inspectNumber("wordsOffset", [] { return wordsOffset; });
  for (int i = 0; i < kWordCount; ++i)
    pc::inspectText("WordSlots." + std::to_string(i), [i] { return std::string(WordSlots[i].data()); });
}
