#pragma once
// What the sound kit checks in a song image before the player sees it: a
// Creative Music File whose header, instrument block and music block lie
// inside the image, and whose events are whole, so that playing it can never
// read past its end.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

struct SongLayout {
  uint16_t ticksPerSecond = 0;
  uint32_t firstDelay = 0;  // song ticks before the first event
};

// True, with the layout filled, when the image is a song the kit plays.
// With `playable`, also fills it with the image as the player should get it:
// every note-off written as a note-on of velocity 0, the form of it that
// the player reads correctly.
bool checkSong(const uint8_t* image, std::size_t length, SongLayout& layout, std::vector<uint8_t>* playable = nullptr);

}  // namespace sound
