/*
 * Says level words through the speech device. Talking passes one gate, mayTalk, and detectSpeech
 * must run first, as the device counts as absent until then.
 */
#include "levels/spoken_words.h"

#include "levels/pronunciations.h"
#include "levels/words.h"
#include "platform/speech.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"

namespace {

bool deviceFound = false;

bool mayTalk() { return deviceFound && GameSettings.soundMode != 0 && !demoMode; }

}  // namespace

void detectSpeech() { deviceFound = pc::speechDevicePresent(); }
bool speechOn() { return deviceFound; }

void prepareSpokenWords() {
  if (!deviceFound) return;
  // Asks for the device alone, not the sound mode, so the words are ready if sound is switched on
  // later.
  for (const WordSlot& slot : WordSlots) pc::prepareSpeech(slot.data(), howToSay(slot.data()));
}

void speakWord(int slot) {
  if (mayTalk() && slot >= 0 && slot < kWordCount) pc::say(WordSlots[slot].data());
}

void speakWordList(bool wordWaiting, int slot) {
  if (wordWaiting) {
    speakWord(slot);
    return;
  }
  for (int i = 0; i < kWordCount; ++i) speakWord(i);
}

void silenceSpokenWords() {
  if (deviceFound) pc::stopSpeech();
}

void resetSpokenWords() { deviceFound = false; }
