#pragma once
// Listens to rendered audio: where notes begin and what pitch they have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound {
class FmCard;
}

constexpr std::size_t kSamplesPerTick = 48000 / 96;

// Plays the card for a number of timer ticks the way the machine does:
// the samples of a tick first, then the tick itself.
std::vector<int16_t> playTicks(sound::FmCard& card, int ticks);

// Sample indices where sound starts after at least 5 ms of quiet.
std::vector<std::size_t> onsets(const std::vector<int16_t>& samples, int threshold = 500);

// Fundamental of a stretch, from its rising zero crossings; 0 when silent.
double frequency(const std::vector<int16_t>& samples, std::size_t from, std::size_t count);

int peak(const std::vector<int16_t>& samples, std::size_t from, std::size_t count);

double keyFrequency(int key);

// The first channel of a 16-bit WAV file with that many channels.
std::vector<int16_t> readWav(const std::string& path, int channels);
