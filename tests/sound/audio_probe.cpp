/*
 * Turns rendered audio into numbers a test can compare: where notes start, their pitch, their
 * peak. Samples come from ticking a card through playTicks or from a WAV through readWav, and the
 * measuring functions take either, as one channel. Rates are fixed at 48000 samples a second.
 */
#include "audio_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "kits/sound/fm_card.h"

std::vector<int16_t> playTicks(sound::FmCard& card, int ticks) {
  std::vector<int16_t> samples(kSamplesPerTick * ticks);
  for (int t = 0; t < ticks; ++t) {
    card.render(samples.data() + t * kSamplesPerTick, kSamplesPerTick);
    card.song().tick();
  }
  return samples;
}

std::vector<std::size_t> onsets(const std::vector<int16_t>& samples, int threshold) {
  constexpr std::size_t kQuiet = 240;
  std::vector<std::size_t> found;
  // Starts as if long quiet, so a note sounding at sample 0 counts as an onset.
  std::size_t quiet = kQuiet;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > threshold) {
      if (quiet >= kQuiet) found.push_back(i);
      quiet = 0;
    } else {
      // The few quiet samples around a wave's zero crossings stay far below 240, so a ringing note
      // is not found twice.
      ++quiet;
    }
  }
  return found;
}

double frequency(const std::vector<int16_t>& samples, std::size_t from, std::size_t count) {
  double first = -1, last = -1;
  int crossings = 0;
  const std::size_t end = std::min(samples.size(), from + count);
  for (std::size_t i = from + 1; i < end; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      // Interpolates between the two samples: from -100 to 300 the crossing lies 0.25 past the
      // first.
      const double at = (i - 1) + double(-samples[i - 1]) / (samples[i] - samples[i - 1]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  // Crossings bound one period fewer than their number: 11 of them over 1000 samples give 10 *
  // 48000 / 1000 = 480 Hz.
  return crossings < 2 ? 0 : (crossings - 1) * 48000.0 / (last - first);
}

int peak(const std::vector<int16_t>& samples, std::size_t from, std::size_t count) {
  int top = 0;
  for (std::size_t i = from; i < std::min(samples.size(), from + count); ++i) top = std::max(top, std::abs(samples[i]));
  return top;
}

double keyFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

std::vector<int16_t> readWav(const std::string& path, int channels) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int16_t> first;
  const std::size_t frame = 2 * channels;
  // Chunks begin after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | uint32_t(bytes[at + 7]) << 24;
    if (std::string(bytes.begin() + at, bytes.begin() + at + 4) == "data") {
      // A size reaching past the end of the file is cut to the bytes there are.
      const std::size_t end = std::min<std::size_t>(bytes.size(), at + 8 + size);
      for (std::size_t i = at + 8; i + frame <= end; i += frame)
        first.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
      break;
    }
    at += 8 + size;
  }
  return first;
}
