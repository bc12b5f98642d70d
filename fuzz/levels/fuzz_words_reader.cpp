// Any words file, read from any offset, fills the seven slots with words of
// at most seven letters, each ended within its slot, and moves the offset
// by no more than the characters there are.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "levels/words.h"
#include "platform/dos.h"
#include "records/random_numbers.h"
#include "records/resident.h"

namespace {

std::string directory;

void removeDirectory() { std::filesystem::remove_all(directory); }

std::string prepare() {
  residentMemory.scratch = allocateBlock(kScratchBufferSize);
  char pattern[] = "/tmp/lq_fuzz_words_XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  directory = pattern;
  std::atexit(removeDirectory);
  pc::setDosCurrentDirectory(directory);
  return directory + "/lq3.3";
}

}  // namespace

// The first four bytes: where the words start; the fifth: the generator's
// seed; the rest: the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string path = prepare();
  if (size < 5) return 0;
  int32_t offset;
  std::memcpy(&offset, data, 4);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  std::fwrite(data + 5, 1, size - 5, file);
  std::fclose(file);

  WordSlots = {};
  wordsOffset = offset;
  seedRandom(data[4]);
  readWords();
  for (const WordSlot& slot : WordSlots)
    if (std::memchr(slot.data(), '\0', slot.size()) == nullptr) std::abort();
  if (wordsOffset < 0 || static_cast<std::size_t>(wordsOffset) > size - 5) std::abort();
  return 0;
}
