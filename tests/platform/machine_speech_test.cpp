// The speech device against a recording host: when a word is heard, what
// it sounds like, and what happens to the music meanwhile.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "machine_fixture.h"
#include "platform/audio.h"
#include "platform/speech.h"
#include "platform/speech_voice.h"

namespace {

constexpr uint64_t kSecond = pc::kPitHz;
constexpr std::size_t kBreath = pc::kSampleRate * 3 / 10;

// The sample the machine is at after `clocks` since power-on.
std::size_t sampleAt(uint64_t clocks) { return static_cast<std::size_t>(clocks * pc::kSampleRate / pc::kPitHz); }

// Spans of sound in a recording, split where it is silent for longer than `gap`.
struct Span {
  std::size_t begin, end;
};
std::vector<Span> sounds(const std::vector<int16_t>& audio, std::size_t gap) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < audio.size(); ++i) {
    if (audio[i] == 0) continue;
    if (!spans.empty() && i - spans.back().end <= gap) {
      spans.back().end = i + 1;
    } else {
      spans.push_back({i, i + 1});
    }
  }
  return spans;
}

// A steady FM card: every sample at one level.
class SteadyFm : public pc::AudioSource {
 public:
  void render(int16_t* samples, std::size_t count) override { std::fill(samples, samples + count, int16_t{8000}); }
  void pass(std::size_t) override {}
};

class SpeechTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    pc::setSpeechDevicePresent(true);
  }
  void TearDown() override {
    pc::setSpeechDevicePresent(false);
    MachineTest::TearDown();
  }
  void renderFor(uint64_t clocks) {
    runFor(clocks);
    pc::renderAudioUntil(host.clock);
  }
};

TEST(SpeechVoice, AWordComesOutTheSameEveryTimeAtOneLoudness) {
  const std::vector<int16_t> cat = pc::synthesiseSpeech("cat");
  ASSERT_GT(cat.size(), static_cast<std::size_t>(pc::kSampleRate / 5)) << "a word lasts a while";
  EXPECT_EQ(pc::synthesiseSpeech("cat"), cat);
  for (const char* word : {"cat", "elephant"}) {
    const std::vector<int16_t> said = pc::synthesiseSpeech(word);
    const auto [low, high] = std::minmax_element(said.begin(), said.end());
    EXPECT_EQ(std::max(std::abs(*low), std::abs(*high)), 24000) << word;
  }
}

TEST_F(SpeechTest, WordsAreHeardFromTheMomentAskedOneAfterAnother) {
  renderFor(kSecond / 2);
  const std::size_t asked = host.audio.size();
  ASSERT_EQ(asked, sampleAt(kSecond / 2));
  pc::say("cat");
  pc::say("dog");
  renderFor(3 * kSecond);
  const std::vector<int16_t> cat = pc::synthesiseSpeech("cat"), dog = pc::synthesiseSpeech("dog");
  ASSERT_GE(host.audio.size(), asked + cat.size() + kBreath + dog.size());
  EXPECT_TRUE(std::all_of(host.audio.begin(), host.audio.begin() + asked, [](int16_t s) { return s == 0; }));
  // Nothing else sounds, so the stream is the two words themselves, a breath apart.
  EXPECT_TRUE(std::equal(cat.begin(), cat.end(), host.audio.begin() + asked));
  const auto dogStart = host.audio.begin() + static_cast<std::ptrdiff_t>(asked + cat.size() + kBreath);
  EXPECT_TRUE(std::all_of(host.audio.begin() + static_cast<std::ptrdiff_t>(asked + cat.size()), dogStart,
                          [](int16_t s) { return s == 0; }));
  EXPECT_TRUE(std::equal(dog.begin(), dog.end(), dogStart));
}

TEST_F(SpeechTest, APreparedWordIsSaidAsItsPronunciation) {
  pc::prepareSpeech("ufo", "you eff oh");
  pc::say("ufo");
  renderFor(2 * kSecond);
  const std::vector<int16_t> prepared = pc::synthesiseSpeech("you eff oh");
  ASSERT_GE(host.audio.size(), prepared.size());
  EXPECT_TRUE(std::equal(prepared.begin(), prepared.end(), host.audio.begin()));
}

TEST_F(SpeechTest, StoppingEndsTheWordAndThoseWaiting) {
  pc::say("elephant");
  pc::say("giraffe");
  renderFor(kSecond / 10);
  pc::stopSpeech();
  const std::size_t stopped = host.audio.size();
  renderFor(3 * kSecond);
  EXPECT_TRUE(std::all_of(host.audio.begin() + static_cast<std::ptrdiff_t>(stopped), host.audio.end(),
                          [](int16_t s) { return s == 0; }));
}

TEST_F(SpeechTest, NothingIsSaidWithoutTheDevice) {
  pc::setSpeechDevicePresent(false);
  pc::say("cat");
  renderFor(kSecond);
  EXPECT_EQ(sounds(host.audio, 0).size(), 0u);
}

TEST_F(SpeechTest, TheMusicPausesWhileAWordIsSaid) {
  SteadyFm fm;
  pc::setFmSource(&fm);
  renderFor(kSecond / 2);
  const std::size_t asked = host.audio.size();
  const int16_t music = host.audio[asked - 1];
  ASSERT_GT(music, 0);
  pc::say("elephant");
  renderFor(2 * kSecond);
  pc::setFmSource(nullptr);
  const std::vector<int16_t> word = pc::synthesiseSpeech("elephant");
  const std::size_t fade = pc::kSampleRate / 100;
  // Past the fade the stream is the word alone, and after it the music again.
  for (std::size_t i = fade + 1; i < word.size(); ++i) ASSERT_EQ(host.audio[asked + i], word[i]) << i;
  EXPECT_EQ(host.audio[asked + word.size() + 2 * fade], music);
}

}  // namespace
