#include <cmath>
#include <numbers>

#include "machine_fixture.h"
#include "platform/audio.h"

namespace {

class SpeakerTest : public MachineTest {
 protected:
  // One second of sound with channel 2 at `divisor` and port 61h at `gate`.
  void sound(uint16_t divisor, uint8_t gate) {
    setTimerDivisor(2, divisor);
    pc::outp(0x61, gate);
    runFor(pc::kPitHz);
    pc::renderAudioUntil(pc::kPitHz);
  }
  int risingEdges() const {
    int edges = 0;
    for (std::size_t i = 1; i < host.audio.size(); ++i) edges += host.audio[i - 1] <= 0 && host.audio[i] > 0;
    return edges;
  }
  int16_t peak() const {
    int16_t most = 0;
    for (int16_t sample : host.audio) most = std::max<int16_t>(most, static_cast<int16_t>(std::abs(sample)));
    return most;
  }
};

// The drive of the speaker at full level; the cone's overshoot at an edge
// of the wave reaches up to twice that.
constexpr int kDrive = 4096;

TEST_F(SpeakerTest, NoteFollowsChannelTwoWhileBothGateBitsAreSet) {
  struct Case {
    uint16_t divisor;
    uint8_t port61;
    int hertz;  // rising edges in the second; 0 for silence
  };
  for (const Case& c : {Case{16147, 0x03, 74}, Case{1193, 0x03, 1000}, Case{2386, 0x83, 500}, Case{16147, 0x00, 0},
                        Case{16147, 0x01, 0}, Case{16147, 0x02, 0}}) {
    host = RecordingHost{};
    pc::resetMachine();
    sound(c.divisor, c.port61);
    ASSERT_EQ(host.audio.size(), 48000u) << c.divisor;
    EXPECT_NEAR(risingEdges(), c.hertz, 1) << c.divisor << " " << int(c.port61);
    if (c.hertz) {
      EXPECT_GT(peak(), kDrive) << c.divisor;
      EXPECT_LT(peak(), 2 * kDrive) << c.divisor;
    } else {
      EXPECT_EQ(peak(), 0) << c.divisor << " " << int(c.port61);
    }
  }
}

// The strength of one frequency in the recording (a single bin of a
// Fourier transform over the whole of it).
double strength(const std::vector<int16_t>& samples, double hertz) {
  const double step = 2 * std::numbers::pi * hertz / pc::kSampleRate;
  double re = 0, im = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    re += samples[i] * std::cos(step * double(i));
    im += samples[i] * std::sin(step * double(i));
  }
  return std::hypot(re, im);
}

// A square wave's n-th harmonic is 1/n of its fundamental. The cone takes
// most of the treble away and a little of the deepest bass, as a small
// speaker in its housing does.
TEST_F(SpeakerTest, TheConeSoftensTheTrebleAndTheDeepestBass) {
  struct Case {
    uint16_t divisor;
    int harmonic;
    double lowestDb, highestDb;  // the harmonic against the fundamental
  };
  for (const Case& c : {Case{1193, 3, -14.0, -11.0},    // a raw square: -9.5 dB
                        Case{1193, 9, -40.0, -30.0},    // -19.1 dB
                        Case{1193, 13, -50.0, -35.0},   // -22.3 dB
                        Case{16147, 3, -8.0, -5.0}}) {  // the 74 Hz note's fundamental is softer: -9.5 dB raw
    host = RecordingHost{};
    pc::resetMachine();
    sound(c.divisor, 3);
    const double note = double(pc::kPitHz) / c.divisor;
    const double db = 20 * std::log10(strength(host.audio, note * c.harmonic) / strength(host.audio, note));
    EXPECT_GE(db, c.lowestDb) << c.divisor << " harmonic " << c.harmonic;
    EXPECT_LE(db, c.highestDb) << c.divisor << " harmonic " << c.harmonic;
  }
}

// stopEffect in the middle of a note: the gate closes at once and the cone
// comes to rest within a few milliseconds.
TEST_F(SpeakerTest, GateOffSilencesAtOnce) {
  setTimerDivisor(2, 16147);
  pc::outp(0x61, 3);
  runFor(pc::kPitHz / 2);
  pc::outp(0x61, 0);
  runFor(pc::kPitHz / 2);
  pc::renderAudioUntil(pc::kPitHz);
  ASSERT_EQ(host.audio.size(), 48000u);
  EXPECT_NE(host.audio[23999], 0);
  const auto quiet = [&](std::size_t from, int most) {
    return std::all_of(host.audio.begin() + long(from), host.audio.end(),
                       [&](int16_t s) { return std::abs(s) <= most; });
  };
  EXPECT_TRUE(quiet(24000 + 10 * 48, kDrive / 50)) << "quiet 10 ms after";
  EXPECT_TRUE(quiet(24000 + 30 * 48, 0)) << "silent 30 ms after";
}

class LoudFm : public pc::AudioSource {
 public:
  void render(int16_t* samples, std::size_t count) override {
    std::fill(samples, samples + count, int16_t{32767});
    rendered += count;
  }
  std::size_t rendered = 0;
};

TEST_F(SpeakerTest, FmAndSpeakerAtFullLevelMixWithoutClipping) {
  sound(16147, 3);
  const int16_t alone = peak();
  host.audio.clear();
  LoudFm fm;
  pc::setFmSource(&fm);
  sound(16147, 3);
  EXPECT_EQ(fm.rendered, host.audio.size());
  auto [low, high] = std::minmax_element(host.audio.begin(), host.audio.end());
  const int fmShare = 24575;  // 3/4 of the FM card's range
  EXPECT_LT(*high, 32767);
  EXPECT_GT(*high, fmShare + kDrive) << "the speaker is heard over it";
  EXPECT_GT(*low, fmShare - 2 * kDrive);
  pc::setFmLevel(0.0);
  pc::setSpeakerLevel(0.5);
  host.audio.clear();
  sound(16147, 3);
  EXPECT_NEAR(peak(), alone / 2, alone / 100);
  pc::setFmSource(nullptr);
}

}  // namespace
