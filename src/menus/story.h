#pragma once
// The story: five pictures and a closing one, one step at a time, moved
// on by a key, by time at its ends, or by every call during the demo.
// The counter is storyState (records/story_clock.h):
//   0        nothing of the story shown yet
//   1 to 5   story picture storyState - 1 on screen
//   6, 7     Esc was seen; 7: the story was cut short
//   8        the closing picture on screen
//   10       a player who comes back: only the closing picture to come
#include <cstdint>

void storyStep();
// Steps the story on until it comes to an end: the five pictures seen (5),
// cut short (7) or the closing picture shown (8). Sleeps between steps
// until a key, or the clock's second or tick that can bring the next one.
void storyToItsEnd();
// The storyState selectPlayer gives for a player who comes back.
constexpr int16_t kStoryOfReturningPlayer = 10;
// True while a story picture waits for a key to bring the next one: a loop
// of storySteps may then sleep until a key comes.
bool storyAwaitsKey();
// True while the next step comes on a whole second of the clock or at a
// key: a loop of storySteps may then sleep until the second moves on.
bool storyAwaitsSecond();

// Waits until more than `seconds` whole seconds of the clock have passed or
// a key is pressed; the key stays in ActionFlags.anyKey. The start becomes
// the step clock that storyStep and selectPlayer read.
void waitSecondsOrKey(long seconds);
