#pragma once
// Songs and the sound kit's start and stop. Until FM music arrives there is
// no card to find: soundInit gives 0, so the game starts with effects only.
#include <cstdint>

// 1 when FM music can be played, else 0. Called once by installTimer.
int16_t soundInit();
// 1 when the song was loaded and started, else 0.
int16_t playMusic(const char* fileName);
// Stops the kit, gives the timer its standard rate and its handler back.
void soundShutdown();
