#pragma once
// Words said aloud when the PC has a speech device (--speak): as a word is
// revealed, as its picture is matched and as the word list is opened.
// Nothing is said in sound mode 0 or in the demo.

// Start-up: whether the PC has the device.
void detectSpeech();
bool speechOn();
// The level's seven words made ready, so that saying one holds up no frame.
void prepareSpokenWords();
void speakWord(int slot);
// The word waiting for its picture, else all seven in the list's order.
void speakWordList(bool wordWaiting, int slot);
// Sound mode 0: what is being said stops.
void silenceSpokenWords();

void resetSpokenWords();
