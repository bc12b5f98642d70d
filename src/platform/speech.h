#pragma once
// The PC's speech device: a card that says words aloud into the same audio
// stream as the speaker and the FM card. The program asks at start-up
// whether there is one, hands it the words it will need while a level
// loads, and asks it to say one; a word is heard from the moment it is
// asked for, after whatever is still being said.
#include <string>

namespace pc {

// The host factory says so when it makes the host (--speak); false until then.
void setSpeechDevicePresent(bool present);
bool speechDevicePresent();

// Works the sound of `text` out now and keeps it as `word`, so that saying
// the word later costs no time. The device keeps the last few words prepared.
void prepareSpeech(const std::string& word, const std::string& text);
// Says `word`: as prepared, else its own letters, worked out on the spot.
void say(const std::string& word);
// What is being said and what waits end at once.
void stopSpeech();

void resetSpeech();

}  // namespace pc
