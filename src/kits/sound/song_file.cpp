#include "kits/sound/song_file.h"

#include <cstdint>
#include <cstdlib>

#include "kits/sound/song_check.h"
#include "platform/dos.h"

namespace sound {
namespace {

// The largest song image: the music block of a file with 16-bit offsets
// could run further, but no song of ours comes near this.
constexpr long kMaxSongBytes = 256 * 1024;

void* readOpenFile(int handle, std::size_t& length) {
  const long size = pc::dosSeek(handle, 0, 2);
  if (size <= 0 || size > kMaxSongBytes || pc::dosSeek(handle, 0, 0) != 0) return nullptr;
  void* image = std::malloc(static_cast<std::size_t>(size));
  if (!image) return nullptr;
  if (pc::dosRead(handle, image, static_cast<int>(size)) != size) {
    std::free(image);
    return nullptr;
  }
  length = static_cast<std::size_t>(size);
  return image;
}

}  // namespace

void* readSongFile(const char* fileName, std::size_t& length) {
  const int handle = pc::dosOpen(fileName, pc::FileMode::read);
  if (handle < 0) return nullptr;
  std::size_t size = 0;
  void* image = readOpenFile(handle, size);
  pc::dosClose(handle);
  SongLayout layout;
  if (image && !checkSong(static_cast<const uint8_t*>(image), size, layout)) {
    std::free(image);
    image = nullptr;
  }
  if (image) length = size;
  return image;
}

}  // namespace sound
