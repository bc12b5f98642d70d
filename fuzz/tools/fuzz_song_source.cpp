// Any text given to the song compiler compiles to a song the sound kit
// accepts, or is refused with a place.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kits/sound/song_check.h"
#include "song.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<std::uint8_t> song = tools::writeCreativeMusicFile(tools::parseSongSource("fuzz.song", text));
    sound::SongLayout layout;
    if (!sound::checkSong(song.data(), song.size(), layout)) std::abort();
  } catch (const tools::ToolError&) {
  }
  return 0;
}
