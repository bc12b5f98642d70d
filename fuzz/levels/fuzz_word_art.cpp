// Any seven words with any picture behind their names, drawn as a level's
// word art: the pictures of any size at their places on page 4, the word
// boxes with any characters in them, the copies on page 6. A name the
// library cannot hold leaves its picture missing, which stops the program
// with the library message; nothing reads or writes past a page or a buffer.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/fuzz_folder.h"
#include "common/fuzz_program.h"
#include "kits/graphics/library_writer.h"
#include "level_fuzz_data.h"
#include "levels/word_art.h"
#include "levels/words.h"

namespace {

constexpr std::size_t kWordBytes = kWordCount * (kWordLetters + 1);

}  // namespace

// Seven slots of eight bytes (a word ends at its first 0), then the picture
// that every first and every odd word's second name stands for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("word_art");
  static const bool written = (fuzzing::writeLevelData(folder), true);
  static fuzzing::FuzzProgram program;
  static std::vector<uint8_t> window;
  (void)written;
  if (size < kWordBytes) return 0;
  const std::vector<uint8_t> picture(data + kWordBytes, data + size);
  std::vector<gfx::LibraryMember> members;
  for (int i = 0; i < kWordCount; ++i) {
    WordSlot& slot = WordSlots[i];
    std::memcpy(slot.data(), data + i * slot.size(), slot.size());
    slot.back() = '\0';
    const std::string word = slot.data();
    for (const std::string& name : {word + ".lq3", word + "2.lq3"}) {
      if (name.size() == word.size() + 5 && i % 2 == 0) continue;  // the even words have no second picture
      if (!gfx::entryName(name).empty()) members.push_back({name, picture});
    }
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!gfx::writeLibrary(members, bytes, error)) return 0;  // the same name twice
  folder.write("lq3.2", bytes.data(), bytes.size());

  const std::array<WordSlot, kWordCount> slots = WordSlots;
  if (program.powerOnIfStopped(folder.path())) fuzzing::prepareLevelMemory();
  fuzzing::openLibraries(window);
  WordSlots = slots;
  program.run(loadWordArt);
  return 0;
}
