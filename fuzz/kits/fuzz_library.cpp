// Any bytes as a resource library file, read through the DOS file layer:
// open with the built-in window and with a small one, look members up, and
// decode whatever they point at into a buffer and onto a page.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "kits/graphics/graphics.h"
#include "platform/dos.h"

namespace {

const std::string& directory() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/lq_fuzz_library_XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(directory() + "/lq3.1", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  pc::setDosCurrentDirectory(directory());
  gfx::setModeCheck(false);
  uint8_t window[3 * 26 + 5];
  for (bool ownWindow : {false, true}) {
    gfx::LibraryHandle library;
    if (gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", library, ownWindow ? window : nullptr,
                         ownWindow ? static_cast<int>(sizeof window) : 0) != 0)
      continue;
    gfx::KitBuffer buffer;
    gfx::DisplayPalette palette{};
    for (const char* name : {"font.lq", "*.*", "zibbyzibby.lq", "a?c.*", "m9.lq"}) {
      gfx::LibraryMemberInfo member;
      if (gfx::findMember(library, name, member) != 0) continue;
      gfx::readLibraryPalette(library, name, palette);
      gfx::loadLibraryPicture(library, name, buffer);
      gfx::showLibraryPicture(library, name, -3, 190, 2);
    }
    gfx::closeLibrary(library);
  }
  pc::resetDos();
  return 0;
}
