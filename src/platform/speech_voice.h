#pragma once
// The speech device's synthesiser: text to samples of the audio stream.
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Mono samples at kSampleRate, their loudest at the same level for every
// word; the same text gives the same samples every time.
std::vector<int16_t> synthesiseSpeech(const std::string& text);

}  // namespace pc
