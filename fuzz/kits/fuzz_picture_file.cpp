// Any file as a loose picture (the title picture): its palette read, then
// decoded onto a page at the corner and partly off every edge, as the kit
// reads a file that stands for a library member. The result is 0, missing or
// damaged, and nothing is written outside the page.
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "common/fuzz_folder.h"
#include "kits/graphics/graphics.h"
#include "platform/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("picture_file");
  folder.write("lq3.7", data, size);
  pc::setDosCurrentDirectory(folder.path());
  gfx::setModeCheck(false);
  gfx::DisplayPalette palette{};
  const int paletteResult = gfx::readFilePalette("lq3.7", palette);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-300, -190}, std::pair{310, 195}}) {
    const int result = gfx::showPictureFile("lq3.7", x, y, 0);
    if (result != 0 && result != gfx::kPictureDamaged) std::abort();  // the file is there
    if (result == 0 && paletteResult != 0) std::abort();              // a picture that decodes has a header
  }
  pc::resetDos();
  return 0;
}
