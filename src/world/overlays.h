#pragma once
// Small screens the game loop opens on hot keys, drawn over the frame on
// screen. Each waits for the player; none redraws the play screen when it
// closes, since the next frame of play replaces it.
#include <cstdint>

// Drawing goes to the page on screen while it lives (the frame of play, the
// menu), and back to the page it went to before: a level start may leave the
// active page at the static sheet or the background, and the page drawn
// last may not be the one shown yet.
class OnShownPage {
 public:
  OnShownPage();
  ~OnShownPage();
  OnShownPage(const OnShownPage&) = delete;
  OnShownPage& operator=(const OnShownPage&) = delete;
  const int page;

 private:
  int before_;
};

// "Press 'Q' to quit": 1 when the player answers Q, 0 for Esc.
int16_t quitPrompt();
// The key help, until the next key press.
void helpOverlay();
// The level's word list, until the next key press.
void wordsOverlay();
// "1. All Sound", "2. Music off", "3. All off": the chosen line becomes
// GameSettings.soundMode, and the speaker and the song follow it at once.
void soundMenu();
