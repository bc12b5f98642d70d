// Any text given as a teacher's word list is read into words the game can
// take, each picture an emoji or a PNG that is there, or is refused with a
// place. The list's folder holds no pictures, so every file is missing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "source_error.h"
#include "teacher_list.h"

namespace {

bool sayable(const std::string& say) {
  for (char c : say)
    if ((c < 'a' || c > 'z') && c != ' ' && c != '\'' && c != '-') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const tools::WordEntry& entry : tools::readTeacherList("no-such-folder/words.txt", text)) {
      if (entry.word.empty() || entry.word.size() > 7 || entry.pictures.empty() || entry.pictures.size() > 2)
        std::abort();
      for (char c : entry.word)
        if (c < 'a' || c > 'z') std::abort();
      if (!sayable(entry.say)) std::abort();
      for (const tools::WordPicture& picture : entry.pictures)
        if (!picture.file.empty() || picture.codePoint < 0x80) std::abort();
    }
  } catch (const tools::ToolError&) {
  }
  return 0;
}
