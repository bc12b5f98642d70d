#pragma once
// The sound menu over the frame on screen: "1. All Sound", "2. Music off",
// "3. All off". The chosen line becomes GameSettings.soundMode, and the
// speaker and the song follow it at once.

void soundMenu();
