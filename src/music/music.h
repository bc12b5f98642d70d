#pragma once
// Songs and the sound kit's start and stop. A song that cannot be played
// turns music off for the rest of the run (GameSettings.musicAvailable 0).
#include <cstdint>

// 1 when FM music can be played, else 0. Called once by installTimer.
int16_t soundInit();
// 1 when the song was loaded and started (it loops), else 0.
int16_t playMusic(const char* fileName);
// Stops the kit, gives the timer its standard rate and its handler back.
void soundShutdown();

// No song loaded, as at program start (after the sound kit is gone).
void resetMusic();
