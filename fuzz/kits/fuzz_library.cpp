// Any bytes as a resource library file, read through the DOS file layer:
// open with the built-in window and with a small one, look members up, and
// decode whatever they point at into a buffer and onto a page.
#include <cstddef>
#include <cstdint>

#include "common/fuzz_folder.h"
#include "kits/graphics/graphics.h"
#include "platform/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzing::FuzzFolder folder("library");
  folder.write("lq3.1", data, size);
  pc::setDosCurrentDirectory(folder.path());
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
