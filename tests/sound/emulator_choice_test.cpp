// Which sound the kit plays: Nuked's, which its own OPL2 makes to the bit
// (opl2_test.cpp), or another of the sound library's OPL2 emulators'. Each
// one plays our six episode songs and is held against Nuked's: its
// loudness, and how far its spectrum lies from Nuked's frame by frame
// once both are equally loud. Another one would be taken only if it sounded
// the same to a listener: within 1 dB in level and 1 dB of spectral distance
// on every song, about the smallest change of loudness anyone hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "opl_render.h"
#include "support/built_game.h"

namespace {

constexpr double kSeconds = 20;
constexpr std::size_t kFrame = 2048;
constexpr double kInaudibleDb = 1.0;

std::vector<uint8_t> readFile(const lqtest::fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t i = 0; i < n; i += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
        a[i + k] = u + v;
        a[i + k + length / 2] = u - v;
      }
    }
  }
}

double rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
}

// Magnitudes of a Hann-windowed frame up to 16 kHz, scaled by `gain`.
std::vector<double> spectrum(const std::vector<int16_t>& s, std::size_t from, double gain) {
  std::vector<std::complex<double>> a(kFrame);
  for (std::size_t i = 0; i < kFrame; ++i)
    a[i] = gain * s[from + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kFrame));
  fft(a);
  std::vector<double> magnitude(kFrame * 16000 / 48000);
  for (std::size_t i = 0; i < magnitude.size(); ++i) magnitude[i] = std::abs(a[i]);
  return magnitude;
}

struct Closeness {
  double levelDb = 0;     // louder (+) or quieter than the reference
  double spectralDb = 0;  // mean over frames of the RMS difference of the dB spectra, levels matched
};

// Frames where the reference is silent say nothing and are left out; within
// a frame, bins more than 60 dB below its loudest are taken as that floor:
// the range of a song played at a moderate level in a quiet room. (With only
// the loudest 40 dB compared, CWemuopl comes within 1 dB
// on every song; with 60 none does.)
Closeness compare(const std::vector<int16_t>& reference, const std::vector<int16_t>& other) {
  Closeness result;
  const double referenceRms = rms(reference), otherRms = rms(other);
  result.levelDb = 20 * std::log10(otherRms / referenceRms);
  const double gain = referenceRms / otherRms;
  double total = 0;
  int frames = 0;
  for (std::size_t from = 0; from + kFrame <= std::min(reference.size(), other.size()); from += kFrame / 2) {
    const std::vector<double> r = spectrum(reference, from, 1.0), o = spectrum(other, from, gain);
    const double top = *std::max_element(r.begin(), r.end());
    if (top < 1000) continue;
    double sum = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
      const double floor = top * 1e-3;  // 60 dB
      const double d = 20 * std::log10(std::max(r[i], floor) / std::max(o[i], floor));
      sum += d * d;
    }
    total += std::sqrt(sum / double(r.size() - 1));
    ++frames;
  }
  result.spectralDb = frames ? total / frames : 0;
  return result;
}

std::vector<std::vector<uint8_t>> episodeSongs() {
  std::vector<std::vector<uint8_t>> songs;
  for (const char* episode : {"lq3", "lq2"})
    for (int n : {4, 5, 6})
      songs.push_back(readFile(lqtest::builtData(episode) / (std::string(episode) + "." + std::to_string(n))));
  return songs;
}

// The measure itself: blind to a delay and to loudness, not to a changed sound.
TEST(EmulatorChoice, TheMeasureHearsTheSoundNotItsDelayOrLevel) {
  const std::vector<uint8_t> song = episodeSongs().front();
  ASSERT_FALSE(song.empty());
  const std::vector<int16_t> nuked = renderSong("CNemuopl", song, 4);
  std::vector<int16_t> later(nuked.size()), quieter(nuked.size()), clipped(nuked.size());
  for (std::size_t i = 0; i < nuked.size(); ++i) {
    later[i] = i ? nuked[i - 1] : 0;
    quieter[i] = static_cast<int16_t>(nuked[i] / 2);
    clipped[i] = static_cast<int16_t>(std::clamp<int>(nuked[i], -2000, 2000));
  }
  EXPECT_LT(compare(nuked, later).spectralDb, 0.2);
  EXPECT_NEAR(compare(nuked, quieter).levelDb, -6.0, 0.1);
  EXPECT_LT(compare(nuked, quieter).spectralDb, 0.5);  // halving rounds the quietest bins
  EXPECT_GT(compare(nuked, clipped).spectralDb, kInaudibleDb) << "hard clipping is heard";
}

// Every other emulator sounds different from Nuked on some song, so the
// kit keeps Nuked's sound. Should one come within what nobody hears, this fails
// and asks for it to be weighed (the cost is in bench_emulators).
TEST(EmulatorChoice, NoOtherEmulatorSoundsTheSameAsTheKits) {
  const auto songs = episodeSongs();
  std::vector<std::vector<int16_t>> reference;
  for (const auto& song : songs) {
    ASSERT_FALSE(song.empty());
    reference.push_back(renderSong("CNemuopl", song, kSeconds));
  }
  std::printf("%-10s %-58s %s\n", "emulator", "", "level dB / spectral distance dB, song by song");
  for (const OplEmulator& emulator : oplEmulators()) {
    if (std::string(emulator.name) == "CNemuopl") continue;
    bool sameEverywhere = true;
    std::printf("%-10s %-58s", emulator.name, emulator.description);
    for (std::size_t i = 0; i < songs.size(); ++i) {
      const Closeness c = compare(reference[i], renderSong(emulator.name, songs[i], kSeconds));
      std::printf(" %+.1f/%.1f", c.levelDb, c.spectralDb);
      sameEverywhere = sameEverywhere && std::abs(c.levelDb) <= kInaudibleDb && c.spectralDb <= kInaudibleDb;
    }
    std::printf("\n");
    EXPECT_FALSE(sameEverywhere) << emulator.name << " sounds as the kit's does: weigh it against its cost";
  }
}

}  // namespace
