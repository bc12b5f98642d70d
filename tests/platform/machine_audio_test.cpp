#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "machine_fixture.h"
#include "platform/audio.h"
#include "platform/speaker_cone.h"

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
constexpr int kDrive = 6144;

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
  void pass(std::size_t count) override { passed += count; }
  std::size_t rendered = 0;
  std::size_t passed = 0;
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
  const int fmShare = 20479;  // 5/8 of the FM card's range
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

// An FM card that sounds every sample value in turn, from the lowest up.
class EveryValueFm : public pc::AudioSource {
 public:
  void render(int16_t* samples, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(next_++);
  }
  void pass(std::size_t count) override { next_ += static_cast<int>(count); }

 private:
  int next_ = -32768;
};

// With the speaker still, the music alone is scaled to its 5/8 share of the
// mix, each sample cut toward zero as the mix cuts it, at any level.
TEST_F(SpeakerTest, MusicAloneTakesItsShareOfTheMixToTheSample) {
  for (const double level : {1.0, 0.5}) {
    host = RecordingHost{};
    pc::resetMachine();
    EveryValueFm fm;
    pc::setFmSource(&fm);
    pc::setFmLevel(level);
    runFor(pc::kPitHz * 3 / 2);
    pc::renderAudioUntil(pc::kPitHz * 3 / 2);
    pc::setFmSource(nullptr);
    pc::setFmLevel(1.0);
    ASSERT_GE(host.audio.size(), 65536u);
    int wrong = 0;
    for (int value = -32768; value <= 32767; ++value)
      wrong += host.audio[static_cast<std::size_t>(value + 32768)] != static_cast<int16_t>(value * 0.625 * level);
    EXPECT_EQ(wrong, 0) << "at level " << level;
  }
}

// The speaker worked out the slow way: every sample's span and its high
// clocks by division, from the first clock of the second, through the cone.
std::vector<int16_t> speakerByDivision(uint32_t period, uint64_t clocks) {
  pc::SpeakerCone cone;
  const uint64_t high = (period + 1) / 2;
  const auto highUpTo = [&](uint64_t c) { return c / period * high + std::min(c % period, high); };
  std::vector<int16_t> out;
  for (uint64_t i = 0; (i + 1) * pc::kPitHz / pc::kSampleRate <= clocks; ++i) {
    const uint64_t start = i * pc::kPitHz / pc::kSampleRate, end = (i + 1) * pc::kPitHz / pc::kSampleRate;
    const double span = static_cast<double>(end - start);
    const double value = (2.0 * static_cast<double>(highUpTo(end) - highUpTo(start)) - span) / span;
    out.push_back(static_cast<int16_t>(cone.sound(static_cast<int32_t>(std::lround(value * kDrive)))));
  }
  return out;
}

TEST_F(SpeakerTest, SteppedSpansGiveWhatDividingGives) {
  // Periods shorter than a sample, around its 24.86 clocks, and notes.
  for (uint32_t divisor : {1u, 2u, 7u, 24u, 25u, 26u, 49u, 50u, 119u, 1193u, 2386u, 16147u, 65535u}) {
    host = RecordingHost{};
    pc::resetMachine();
    setTimerDivisor(2, static_cast<uint16_t>(divisor));
    pc::outp(0x61, 3);
    runFor(pc::kPitHz / 4);
    pc::renderAudioUntil(pc::kPitHz / 4);
    const std::vector<int16_t> expected = speakerByDivision(divisor, pc::kPitHz / 4);
    ASSERT_EQ(host.audio.size(), expected.size()) << divisor;
    EXPECT_TRUE(host.audio == expected) << divisor;
  }
}

// A host that throws its sound away, until told to listen.
class DeafUntilToldHost : public RecordingHost {
 public:
  bool consumesAudio() const override { return listening; }
  bool listening = false;
};

TEST(UnheardSound, TimePassesWithoutSamplesAndGoesOnAlignedWhenHeard) {
  DeafUntilToldHost deaf;
  RecordingHost hearing;
  LoudFm deafFm, hearingFm;
  for (auto [machineHost, fm] : {std::pair<RecordingHost*, LoudFm*>{&deaf, &deafFm}, {&hearing, &hearingFm}}) {
    pc::installHost(machineHost);
    pc::resetMachine();
    pc::setFmSource(fm);
    pc::setFmLevel(0.0);
    pc::outp(0x43, 0xB6);
    pc::outp(0x42, 0x4B);  // a note of 16,147 clocks, gated on
    pc::outp(0x42, 0x3F);
    pc::outp(0x61, 3);
    pc::renderAudioUntil(pc::kPitHz / 3);
    deaf.listening = true;
    pc::renderAudioUntil(pc::kPitHz);
    pc::setFmSource(nullptr);
    pc::installHost(nullptr);
  }
  EXPECT_EQ(deafFm.passed + deafFm.rendered, hearingFm.rendered);
  EXPECT_EQ(deafFm.passed, 16000u);
  ASSERT_EQ(deaf.audio.size(), 32000u);
  // What is heard from the moment the host listens is the same wave, in
  // step, once the cone (at rest while unheard) has caught up after 20 ms;
  // its rounding may keep one step apart. A wave out of step would differ
  // by thousands.
  int worst = 0;
  for (std::size_t i = 960; i < deaf.audio.size(); ++i)
    worst = std::max(worst, std::abs(deaf.audio[i] - hearing.audio[hearing.audio.size() - 32000 + i]));
  EXPECT_LE(worst, 1);
}

}  // namespace
