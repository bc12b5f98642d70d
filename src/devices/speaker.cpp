/*
 * Plays tunes through timer channel 2, one step at a time, from the timer tick. startEffect picks
 * a table and sets currentStep to 0; effectTick counts ticks, moves on when the current step has
 * run its time and programs the new divisor. A step of -1 means idle. Both the game and the
 * interrupt change currentStep, so the order of writes matters when a tune starts or stops.
 */
#include "devices/speaker.h"

#include <array>
#include <cstddef>

#include "platform/ports.h"
#include "platform/wait.h"
#include "records/game_settings.h"

namespace {

struct Note {
  // The pitch is 1,193,182 Hz divided by this: 2386 gives about 500 Hz.
  uint16_t divisor;
  uint16_t ticks;
};

// Lays the notes out as the handler reads them, with the ending step.
template <std::size_t N>
constexpr std::array<uint8_t, 4 * (N + 1)> tune(const Note (&notes)[N]) {
  // The array starts zeroed and the loop leaves the last four bytes alone: their duration of 0 is
  // the ending step. {570, 1} becomes 02 3A 01 00.
  std::array<uint8_t, 4 * (N + 1)> bytes{};
  for (std::size_t i = 0; i < N; ++i) {
    bytes[4 * i] = static_cast<uint8_t>(notes[i].divisor >> 8);
    bytes[4 * i + 1] = static_cast<uint8_t>(notes[i].divisor & 0xFF);
    bytes[4 * i + 2] = static_cast<uint8_t>(notes[i].ticks & 0xFF);
    bytes[4 * i + 3] = static_cast<uint8_t>(notes[i].ticks >> 8);
  }
  return bytes;
}

constexpr auto kSecretWord = tune({
    {570, 1}, {898, 1}, {1522, 10}, {380, 1}, {1140, 1}, {1810, 10}, {452, 1}, {761, 1},  {2280, 10},
    {570, 1}, {761, 1}, {1810, 10}, {452, 1}, {1140, 1}, {1522, 10}, {380, 1}, {1140, 1}, {1810, 10},
    {380, 1}, {898, 1}, {2280, 10}, {452, 1}, {1140, 1}, {1522, 10}, {570, 1}, {761, 1},  {1810, 10},
    {570, 1}, {761, 1}, {1810, 10}, {380, 1}, {898, 1},  {2280, 10}, {452, 1}, {1140, 1}, {1522, 10},
    {570, 1}, {761, 1}, {1810, 10}, {452, 1}, {1140, 1}, {1522, 10},
});
constexpr auto kLevelComplete = tune({
    {33675, 3}, {28963, 3}, {24352, 3}, {18243, 3}, {14479, 3}, {12176, 3}, {9122, 3},
    {7240, 3},  {6088, 3},  {4458, 3},  {3620, 3},  {3044, 3},  {2280, 3},  {1810, 3},
    {1522, 3},  {1140, 3},  {898, 3},   {761, 3},   {570, 3},   {452, 3},   {380, 3},
});
constexpr auto kSuccess = tune({{2386, 1}, {2386, 2}, {1988, 2}, {1325, 2}, {1193, 1}, {795, 1}});
constexpr auto kMurkle = tune({{5966, 1}, {5966, 4}, {7458, 50}, {6629, 25}, {6280, 50}, {7458, 50}});
constexpr auto kPour = tune({{2386, 1}, {2386, 2}, {1703, 2}, {2386, 2}, {1703, 2}, {2386, 6}, {1193, 4}});
constexpr auto kCaught = tune({
    {5682, 1},
    {5682, 20},
    {5966, 20},
    {6280, 20},
    {6629, 20},
    {7955, 20},
    {8523, 20},
    {8905, 20},
    {9179, 200},
});
constexpr auto kQuestionMark = tune({{2294, 1}, {2294, 2}, {1894, 2}, {986, 2}, {917, 2}, {1011, 2}, {628, 2}});
constexpr auto kMiss = tune({{1325, 1}, {1325, 20}, {1988, 20}});
// The divisor 0 is never sent, since step 0 is only waited through; one tick at about 74 Hz
// follows.
constexpr auto kFootstep = tune({{0, 1}, {16147, 1}});
constexpr auto kJump = tune({
    {2386, 1},
    {2386, 2},
    {2400, 2},
    {1988, 2},
    {2016, 2},
    {1988, 2},
    {2016, 2},
    {1325, 2},
    {1341, 2},
    {1325, 2},
    {1341, 2},
});

static_assert(kSecretWord.size() == 4 * 43, "the fanfare has 42 steps");

// Shared with the interrupt: the game sets the table first, then the step.
SpeakerEffect currentEffect = nullptr;
int16_t currentStep = -1;
uint32_t effectTicks = 0;  // runs on while idle; reset only when a step ends
uint8_t port61Copy = 0;

uint16_t stepTicks(int step) {
  const uint8_t* s = currentEffect + 4 * step;
  return static_cast<uint16_t>(s[2] | s[3] << 8);
}

// Clears only the timer gate and speaker bits; the rest of port 61h, such as bit 7 used by the
// keyboard interrupt, is written back as it was read.
void speakerOff(uint8_t control) { pc::outp(0x61, control & ~0x03); }

}  // namespace

const SpeakerEffect secretWordEffect = kSecretWord.data();
const SpeakerEffect levelCompleteEffect = kLevelComplete.data();
const SpeakerEffect successEffect = kSuccess.data();
const SpeakerEffect murkleEffect = kMurkle.data();
const SpeakerEffect pourEffect = kPour.data();
const SpeakerEffect caughtEffect = kCaught.data();
const SpeakerEffect questionMarkEffect = kQuestionMark.data();
const SpeakerEffect missEffect = kMiss.data();
const SpeakerEffect footstepEffect = kFootstep.data();
const SpeakerEffect jumpEffect = kJump.data();

void startEffect(SpeakerEffect effect) {
  if (GameSettings.soundMode == 0) return;
  // Table before step: a tick that found step 0 with no table would read through a null pointer.
  currentEffect = effect;
  currentStep = 0;
  pc::soundComing();  // its first step begins at the next tick
}

void stopEffect() {
  // Idle first: if the speaker went off first, a tick in between could start the next note and
  // leave it sounding.
  currentStep = -1;
  speakerOff(pc::inp(0x61));
}

void silenceSpeaker() { speakerOff(pc::inp(0x61)); }

void effectTick() {
  ++effectTicks;
  if (currentStep < 0) return;
  pc::soundComing();  // a step may begin at any tick
  // effectTicks was just raised and startEffect does not reset it, so a first step of 1 tick is
  // over at the first tick after the start, even when another step ended just before.
  if (effectTicks < stepTicks(currentStep)) return;
  port61Copy = pc::inp(0x61);
  effectTicks = 0;
  ++currentStep;
  if (stepTicks(currentStep) == 0) {
    currentStep = -1;
    speakerOff(port61Copy);
    return;
  }
  const uint8_t* step = currentEffect + 4 * currentStep;
  pc::outp(0x61, port61Copy | 0x03);  // speaker gated on
  pc::outp(0x43, 0xB6);               // channel 2, low then high byte, square wave
  // step[1] is the low byte, which the mode just set expects first.
  pc::outp(0x42, step[1]);
  pc::outp(0x42, step[0]);
}

int16_t effectStep() { return currentStep; }

// Gives back the pointer passed to startEffect, so a caller can compare it with the named effects.
SpeakerEffect playingEffect() { return currentStep >= 0 ? currentEffect : nullptr; }

void resetSpeaker() {
  currentEffect = nullptr;
  currentStep = -1;
  effectTicks = 0;
  port61Copy = 0;
}
