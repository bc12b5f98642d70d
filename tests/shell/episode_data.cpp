/*
 * Builds the data directory a program run starts from: pictures are made here as one-colour fields
 * and packed into libraries, while the song and level files are copied from the data build.
 * writeEpisodeData drives it, each option adding its files under the episode's prefix. The level
 * files are copied before the main library is made, because the level's header decides which sheet
 * and backdrop the library must hold. A failed write or packing throws, so a test does not go on
 * without its data.
 */
#include "episode_data.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "kits/graphics/library_writer.h"
#include "kits/graphics/pcx_encode.h"
#include "support/built_game.h"

namespace {

// The 16 EGA colours, so that register i shows colour i.
gfx::PictureColours standardColours() {
  gfx::PictureColours colours{};
  // Bit 3 of i adds 0x38, the three low-intensity bits of an EGA colour: 7 gives 0x07 and 9 gives
  // 0x39.
  for (int i = 0; i < 16; ++i) colours[i] = pc::egaColour(static_cast<uint8_t>((i & 8 ? 0x38 : 0) | (i & 7)));
  return colours;
}

std::vector<uint8_t> plainPicture(int width, int height, int colour, gfx::PictureColours colours = standardColours()) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, static_cast<uint8_t>(colour));
  // A corner of another colour gives every sprite cut from it a shape.
  pixels[0] = static_cast<uint8_t>(colour ^ 8);
  return gfx::encodePcx(width, height, pixels.data(), colours);
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream false as well, so this check also catches a directory that
  // does not exist.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void writeLibraryFile(const std::string& path, const std::vector<gfx::LibraryMember>& members) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!gfx::writeLibrary(members, bytes, error)) throw std::runtime_error(error);
  writeFile(path, bytes);
}

// A file of the data build into the directory.
void copyBuilt(const std::string& directory, const std::string& prefix, const std::string& name) {
  std::filesystem::copy_file(lqtest::builtData(prefix) / name, directory + "/" + name,
                             std::filesystem::copy_options::overwrite_existing);
}

// The tile sheet and backdrop numbers of a level file's header.
std::vector<int> levelPictures(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  uint8_t header[10] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // Both numbers are stored low byte first: 0x02, 0x01 reads as 258. The header starts as zeros,
  // so bytes a short file lacks count as 0.
  return {header[6] | header[7] << 8, header[8] | header[9] << 8};
}

}  // namespace

void writeEpisodeData(const std::string& directory, const std::string& prefix, EpisodeDataOptions options) {
  if (options.song) copyBuilt(directory, prefix, prefix + ".4");
  if (options.level) {
    copyBuilt(directory, prefix, prefix + ".3");
    copyBuilt(directory, prefix, prefix + ".S0");
  }
  if (options.title) {
    gfx::PictureColours title = standardColours();
    title[kTitleColour] = {0xFF, 0xFF, 0x55};  // yellow, so its palette differs from the game's
    writeFile(directory + "/" + prefix + ".7", plainPicture(320, 200, kTitleColour, title));
  }
  // With a level, the .2 file must be the built one. Without it, one word picture will do, and
  // wordLibrary asks for that even when the main library is left out.
  if (options.libraries && options.level)
    copyBuilt(directory, prefix, prefix + ".2");  // the words' pictures
  else if (options.libraries || options.wordLibrary)
    writeLibraryFile(directory + "/" + prefix + ".2", {{"word1.lq", plainPicture(24, 24, 9)}});
  // Stopping here leaves the .1 file unwritten, which is the state the missing-library tests need.
  if (!options.libraries) return;
  std::vector<gfx::LibraryMember> main = {
      {prefix + ".20", plainPicture(200, 140, kSplashColour[0])},
      {prefix + ".21", plainPicture(320, 200, kSplashColour[1])},
      {prefix + ".22", plainPicture(256, 176, kSplashColour[2])},
      {prefix + ".23", plainPicture(200, 140, kSplashColour[3])},
      {"font.lq", plainPicture(320, 48, 7)},
      {"static.lq", plainPicture(320, 200, kStaticColour)},
      {"zibby1.lq", plainPicture(320, 200, 10)},
      {"zibby2.lq", plainPicture(320, 200, 12)},
      {"key.lq", plainPicture(288, 32, 13)},
      {"help.lq", plainPicture(320, 200, 14)},
      {"menu.lq", plainPicture(320, 200, 15)},
  };
  if (options.level) {
    const std::vector<int> pictures = levelPictures(directory + "/" + prefix + ".S0");
    main.push_back({"back" + std::to_string(pictures[0]) + ".lq", plainPicture(320, 200, 11)});
    // A backdrop number of 0 adds no member; the sheet is added whatever its number.
    if (pictures[1] != 0) main.push_back({"drop" + std::to_string(pictures[1]) + ".lq", plainPicture(320, 200, 0)});
  }
  writeLibraryFile(directory + "/" + prefix + ".1", main);
}
