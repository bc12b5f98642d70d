// Any words file, read from any offset, fills the seven slots with words of
// at most seven letters, each ended within its slot, and moves the offset
// by no more than the characters there are; or, too short to give seven
// words, it ends the program with the message naming it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/fuzz_folder.h"
#include "common/fuzz_program.h"
#include "levels/words.h"
#include "records/random_numbers.h"
#include "records/resident.h"
#include "shell/shutdown.h"

// The first four bytes: where the words start; the fifth: the generator's
// seed; the rest: the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("words");
  static fuzzing::FuzzProgram program;
  if (size < 5) return 0;
  if (program.powerOnIfStopped(folder.path())) residentMemory.scratch = allocateBlock(kScratchBufferSize);
  int32_t offset;
  std::memcpy(&offset, data, 4);
  folder.write("lq3.3", data + 5, size - 5);

  WordSlots = {};
  wordsOffset = offset;
  seedRandom(data[4]);
  if (!program.run(readWords)) {
    if (std::strcmp(ErrorText, "Too few words in the WORDS file lq3.3") != 0) std::abort();
    return 0;
  }
  for (const WordSlot& slot : WordSlots)
    if (std::memchr(slot.data(), '\0', slot.size()) == nullptr) std::abort();
  if (wordsOffset < 0 || static_cast<std::size_t>(wordsOffset) > size - 5) std::abort();
  return 0;
}
