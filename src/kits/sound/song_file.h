#pragma once
// Reads a song file whole through DOS.
#include <cstddef>

namespace sound {

// A std::malloc block holding the file, with its length; nullptr when the
// file is missing, unreadable, too large or not a song the kit plays.
void* readSongFile(const char* fileName, std::size_t& length);

}  // namespace sound
