#pragma once
// What a level needs around it, for the fuzzers that load one: a main library
// with a tile sheet and a backdrop, a word-picture library and words file of
// sixteen words, the grids and the letter buffers as start-up leaves them,
// and both libraries open.
#include <string>
#include <vector>

#include "common/fuzz_folder.h"
#include "grid_blocks.h"
#include "kits/graphics/graphics.h"
#include "kits/graphics/library_writer.h"
#include "kits/graphics/pcx_encode.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "records/resident.h"

namespace fuzzing {

inline const std::vector<std::string> kLevelWords = {"cat", "dog", "sun", "hat", "pig", "cow", "bee", "owl",
                                                     "fox", "ant", "bat", "elk", "yak", "emu", "gnu", "ram"};

inline std::vector<uint8_t> plainPicture(int width, int height, int colour) {
  gfx::PictureColours colours{};
  for (int i = 0; i < 16; ++i) colours[i] = pc::egaColour(static_cast<uint8_t>((i & 8 ? 0x38 : 0) | (i & 7)));
  const std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height, static_cast<uint8_t>(colour));
  return gfx::encodePcx(width, height, pixels.data(), colours);
}

inline void writeLibrary(const FuzzFolder& folder, const std::string& name,
                         const std::vector<gfx::LibraryMember>& members) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!gfx::writeLibrary(members, bytes, error)) std::abort();
  folder.write(name, bytes.data(), bytes.size());
}

// The files, once per fuzzer.
inline void writeLevelData(const FuzzFolder& folder) {
  writeLibrary(folder, "lq3.1", {{"back1.lq", plainPicture(320, 200, 3)}, {"drop1.lq", plainPicture(320, 200, 12)}});
  std::vector<gfx::LibraryMember> pictures;
  std::string words;
  for (const std::string& word : kLevelWords) {
    pictures.push_back({word + ".lq3", plainPicture(24, 24, 5)});
    words += word + " ";
  }
  writeLibrary(folder, "lq3.2", pictures);
  folder.write("lq3.3", reinterpret_cast<const uint8_t*>(words.data()), words.size());
}

// After each power-on: memory and buffers.
inline void prepareLevelMemory() {
  allocateGridBlocks();
  ResidentBuffers& b = residentBuffers;
  gfx::createBuffer(b.letterWork, 16, 16);
  gfx::createBuffer(b.letterSheet, 144, 48);
  gfx::createBuffer(b.letterMask, 144, 48);
  gfx::createBuffer(b.statusLine, 320, 16);
  pc::biosSetVideoMode(pc::kEgaVideoMode);
}

// Both libraries opened (again) as start-up opens them.
inline void openLibraries(std::vector<uint8_t>& directoryWindow) {
  directoryWindow.assign(10000, 0);
  if (gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", mainLibrary, nullptr, 0) != 0 ||
      gfx::openLibrary(gfx::kLibraryFileMode, "lq3.2", pictureLibrary, directoryWindow.data(),
                       static_cast<int>(directoryWindow.size())) != 0)
    std::abort();
}

}  // namespace fuzzing
