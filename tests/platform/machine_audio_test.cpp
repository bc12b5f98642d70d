#include <utility>
#include <vector>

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
    EXPECT_EQ(peak(), c.hertz ? 8191 : 0) << c.divisor << " " << int(c.port61);
  }
}

TEST_F(SpeakerTest, GateOffSilencesAtOnce) {
  setTimerDivisor(2, 16147);
  pc::outp(0x61, 3);
  runFor(pc::kPitHz / 2);
  pc::outp(0x61, 0);  // stopEffect in the middle of a note
  runFor(pc::kPitHz / 2);
  pc::renderAudioUntil(pc::kPitHz);
  ASSERT_EQ(host.audio.size(), 48000u);
  EXPECT_NE(host.audio[23999], 0);
  EXPECT_TRUE(std::all_of(host.audio.begin() + 24000, host.audio.end(), [](int16_t s) { return s == 0; }));
}

class LoudFm : public pc::AudioSource {
 public:
  void render(int16_t* samples, std::size_t count) override {
    std::fill(samples, samples + count, int16_t{32767});
    rendered += count;
  }
  void pass(std::size_t count) override { passed += count; }
  std::size_t passed = 0;
  std::size_t rendered = 0;
};

TEST_F(SpeakerTest, FmAndSpeakerAtFullLevelMixWithoutClipping) {
  LoudFm fm;
  pc::setFmSource(&fm);
  sound(16147, 3);
  EXPECT_EQ(fm.rendered, host.audio.size());
  auto [low, high] = std::minmax_element(host.audio.begin(), host.audio.end());
  EXPECT_EQ(*high, 32766);  // 3/4 of the FM card's range plus the speaker's quarter
  EXPECT_EQ(*low, 16384);   // 24,575.25 - 8,191
  pc::setFmLevel(0.0);
  pc::setSpeakerLevel(0.5);
  host.audio.clear();
  sound(16147, 3);
  EXPECT_EQ(peak(), 4095);
  pc::setFmSource(nullptr);
}

// The speaker worked out the slow way: every sample's span and its high
// clocks by division, from the first clock of the second.
std::vector<int16_t> speakerByDivision(uint32_t period, uint64_t clocks) {
  const uint64_t high = (period + 1) / 2;
  const auto highUpTo = [&](uint64_t c) { return c / period * high + std::min(c % period, high); };
  std::vector<int16_t> out;
  for (uint64_t i = 0; (i + 1) * pc::kPitHz / pc::kSampleRate <= clocks; ++i) {
    const uint64_t start = i * pc::kPitHz / pc::kSampleRate, end = (i + 1) * pc::kPitHz / pc::kSampleRate;
    const double span = static_cast<double>(end - start);
    const double value = (2.0 * static_cast<double>(highUpTo(end) - highUpTo(start)) - span) / span;
    out.push_back(static_cast<int16_t>(value * 8191.0));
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
  // What is heard from the moment the host listens is the same wave, in step.
  EXPECT_TRUE(std::equal(deaf.audio.begin(), deaf.audio.end(), hearing.audio.end() - 32000));
}

}  // namespace
