#pragma once
// The sound operations the game calls: FM music from Creative Music Files on
// the PC's FM card, with the program's own timer interrupt as the clock.
// Order of use: installSoundKit, detectMusic, startSoundKit, setVolume for
// each channel, setRepeat, useExternalClock; then per song loadSong, setSong,
// setRepeat; stopSong and resumeSong at will; at exit stopSong,
// releaseDigitalSound, removeSoundKit. soundTick is called from the timer
// interrupt on every tick.
#include <cstdint>

enum class SoundChannel { master, fm, digitised };

void installSoundKit();
int detectMusic();                                          // nonzero when an FM card answers
int startSoundKit();                                        // 0 when no FM music can be played
void setVolume(SoundChannel channel, int left, int right);  // 0-15 each
void setRepeat(bool on);
void useExternalClock();
void soundTick();

// The whole file as a block from std::malloc, for the program to std::free;
// nullptr when it is missing, unreadable or not a song the kit can play.
void* loadSong(const char* fileName);
// The image (one loadSong gave) becomes the current song and plays from its
// beginning; 0 when it cannot.
int setSong(const void* image);
void stopSong();    // every FM voice silent at once; the song and its place stay
void resumeSong();  // on from where it stopped
void releaseDigitalSound();
void removeSoundKit();
