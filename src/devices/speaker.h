#pragma once
// Speaker effects: tunes of 4-byte steps (divisor high byte, divisor low
// byte, duration in ticks little-endian; a duration of 0 ends the tune).
// Step 0 only waits; step 1 is the first note. The timer interrupt plays
// them; the game only starts and stops them.
#include <cstdint>

using SpeakerEffect = const uint8_t*;

// Starts `effect` at step 0 unless all sound is off.
void startEffect(SpeakerEffect effect);
// Silences the speaker at once.
void stopEffect();
// Switches the speaker off and leaves the effect running: its next note
// sounds again.
void silenceSpeaker();
// One tick of the current effect; called by timerTick.
void effectTick();

void resetSpeaker();

// The step being played, -1 when none.
int16_t effectStep();
// The tune being played, nullptr when none.
SpeakerEffect playingEffect();

extern const SpeakerEffect secretWordEffect;
extern const SpeakerEffect levelCompleteEffect;
extern const SpeakerEffect successEffect;
extern const SpeakerEffect murkleEffect;
extern const SpeakerEffect pourEffect;
extern const SpeakerEffect caughtEffect;
extern const SpeakerEffect questionMarkEffect;
extern const SpeakerEffect missEffect;
extern const SpeakerEffect footstepEffect;
extern const SpeakerEffect jumpEffect;
