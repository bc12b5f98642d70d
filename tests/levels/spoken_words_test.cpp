// When the game asks the speech device to say a word: at the reveal and the
// match in sound modes 1 and 2, never in mode 0 or in the demo; the words
// list says the word waiting for its picture, else all seven.
#include "levels/spoken_words.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "devices/capture_host.h"
#include "levels/pronunciations.h"
#include "levels/words.h"
#include "platform/audio.h"
#include "platform/machine.h"
#include "platform/speech.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"

namespace {

class SpokenWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::installHost(&host);
    pc::resetMachine();
    pc::setSpeechDevicePresent(true);
    detectSpeech();
    const char* words[kWordCount] = {"cat", "dog", "cow", "sun", "car", "hat", "bed"};
    for (int i = 0; i < kWordCount; ++i) std::strcpy(WordSlots[i].data(), words[i]);
    GameSettings.soundMode = 2;
  }
  void TearDown() override {
    pc::setSpeechDevicePresent(false);
    resetSpokenWords();
    resetWords();
    demoMode = 0;
    GameSettings.soundMode = 1;
    pc::resetMachine();
    pc::installHost(nullptr);
  }

  // The words heard in the next ten seconds: sounds parted by a breath of
  // a quarter of a second or more.
  int wordsHeard() {
    host.clock += 10 * pc::kPitHz;
    pc::renderAudioUntil(host.clock);
    int words = 0;
    std::size_t quiet = pc::kSampleRate;
    for (int16_t sample : host.samples) {
      if (std::abs(sample) >= 64) {
        words += quiet >= pc::kSampleRate / 4;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    return words;
  }

  CaptureHost host;
};

TEST_F(SpokenWordsTest, SaidInEverySoundModeButAllOffAndNeverInTheDemo) {
  struct Case {
    const char* what;
    int soundMode;
    int16_t demo;
    int words;
  };
  for (const Case& c :
       {Case{"all sound", 2, 0, 1}, Case{"music off", 1, 0, 1}, Case{"all off", 0, 0, 0}, Case{"the demo", 2, 1, 0}}) {
    host.samples.clear();
    GameSettings.soundMode = static_cast<int16_t>(c.soundMode);
    demoMode = c.demo;
    speakWord(3);
    EXPECT_EQ(wordsHeard(), c.words) << c.what;
  }
}

TEST_F(SpokenWordsTest, TheWordsListSaysTheWordWaitingElseAllSeven) {
  speakWordList(true, 5);
  EXPECT_EQ(wordsHeard(), 1);
  host.samples.clear();
  speakWordList(false, 5);
  EXPECT_EQ(wordsHeard(), kWordCount);
}

TEST_F(SpokenWordsTest, NothingIsSaidOnAPcWithoutTheDevice) {
  pc::setSpeechDevicePresent(false);
  detectSpeech();
  EXPECT_FALSE(speechOn());
  speakWordList(false, 0);
  EXPECT_EQ(wordsHeard(), 0);
}

TEST_F(SpokenWordsTest, AllOffStopsTheWordBeingSaid) {
  speakWordList(false, 0);
  host.clock += pc::kPitHz / 10;
  pc::renderAudioUntil(host.clock);
  silenceSpokenWords();
  host.samples.clear();
  EXPECT_EQ(wordsHeard(), 0);
}

// Only the lines the device can say are taken: any other is passed over.
TEST(Pronunciations, LinesThatFitAreTakenAndTheRestPassedOver) {
  const std::string text =
      "ufo you eff oh\r\n"  // a DOS line end
      "bow   boe  \n"       // blanks around it
      "Cat kat\n"           // not a word of a to z
      "elephant elefant\n"  // eight letters
      "pig p1g\n"           // a digit
      "hen\n"               // nothing to say
      "\n"
      "owl ow'l-o\n"
      "lead led";  // the last line without its end
  const std::vector<Pronunciation> found =
      parsePronunciations(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  std::vector<std::string> lines;
  for (const Pronunciation& p : found) lines.push_back(p.word + "=" + p.say);
  EXPECT_EQ(lines, (std::vector<std::string>{"ufo=you eff oh", "bow=boe", "owl=ow'l-o", "lead=led"}));
}

}  // namespace
