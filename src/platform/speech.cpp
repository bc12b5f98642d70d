// Words wait their turn with a short breath between them; each is heard
// from the sample at which it was asked for, so a run on the virtual clock
// says every word at the same sample every time. The synthesiser works on
// threads of its own, one word after another, so that making a level's
// words ready holds up neither the level's start nor the sound device;
// saying a word waits for it only if it is not ready yet.
#include "platform/speech.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/speech_voice.h"
#include "platform/wait.h"

namespace pc {
namespace {

using Sound = std::shared_ptr<const std::vector<int16_t>>;
using MadeSound = std::shared_future<Sound>;

constexpr std::size_t kKeptWords = 16;                 // two levels' words
constexpr std::size_t kBreath = kSampleRate * 3 / 10;  // between two words

struct SpeechState {
  bool present = false;
  std::deque<std::pair<std::string, MadeSound>> prepared;  // newest last
  MadeSound lastMade;                                      // the synthesiser's latest word
  std::deque<Sound> waiting;
  Sound current;
  std::size_t position = 0;  // into current
  std::size_t pause = 0;     // samples of breath before the next word
};

SpeechState state;

// The synthesiser is not made for two words at once: each word waits for
// the one before.
MadeSound make(const std::string& text) {
  MadeSound before = state.lastMade;
  state.lastMade = std::async(std::launch::async, [before, text] {
                     if (before.valid()) before.wait();
                     return std::make_shared<const std::vector<int16_t>>(synthesiseSpeech(text));
                   }).share();
  return state.lastMade;
}

Sound soundOf(const std::string& word) {
  for (const auto& [name, sound] : state.prepared)
    if (name == word) return sound.get();
  return make(word).get();
}

// The next word begins when the current one and its breath are over.
void startNext() {
  while (!state.current && state.pause == 0 && !state.waiting.empty()) {
    state.current = std::move(state.waiting.front());
    state.waiting.pop_front();
    state.position = 0;
    if (state.current->empty()) state.current.reset();
  }
}

void endCurrent() {
  state.current.reset();
  state.pause = state.waiting.empty() ? 0 : kBreath;
}

}  // namespace

void setSpeechDevicePresent(bool present) { state.present = present; }
bool speechDevicePresent() { return state.present; }

void prepareSpeech(const std::string& word, const std::string& text) {
  MadeSound sound = make(text);
  std::erase_if(state.prepared, [&](const auto& entry) { return entry.first == word; });
  state.prepared.emplace_back(word, std::move(sound));
  if (state.prepared.size() > kKeptWords) state.prepared.pop_front();
}

void say(const std::string& word) {
  if (!state.present) return;
  renderAudioUntil(machineTime());  // heard from now on, not before
  state.waiting.push_back(soundOf(word));
  if (!state.current) state.pause = 0;
  startNext();
  soundComing();
}

void stopSpeech() {
  renderAudioUntil(machineTime());
  state.waiting.clear();
  state.current.reset();
  state.pause = 0;
}

bool speechSounding() { return state.current != nullptr || state.pause > 0; }

std::size_t addSpeech(int32_t* out, std::size_t count) {
  std::size_t i = 0;
  while (i < count && speechSounding()) {
    if (state.current) {
      const std::vector<int16_t>& sound = *state.current;
      const std::size_t n = std::min(count - i, sound.size() - state.position);
      for (std::size_t k = 0; k < n; ++k) out[i + k] += sound[state.position + k];
      state.position += n;
      i += n;
      if (state.position == sound.size()) endCurrent();
    } else {
      const std::size_t n = std::min(count - i, state.pause);
      state.pause -= n;
      i += n;
    }
    startNext();
  }
  return i;
}

void passSpeech(std::size_t count) {
  while (count > 0 && speechSounding()) {
    if (state.current) {
      const std::size_t n = std::min(count, state.current->size() - state.position);
      state.position += n;
      count -= n;
      if (state.position == state.current->size()) endCurrent();
    } else {
      const std::size_t n = std::min(count, state.pause);
      state.pause -= n;
      count -= n;
    }
    startNext();
  }
}

void resetSpeech() {
  const bool present = state.present;  // the host's, made before power-on
  if (state.lastMade.valid()) state.lastMade.wait();
  state = SpeechState{};
  state.present = present;
}

}  // namespace pc
