#pragma once
// Start-up: the display check, the handlers, the first song, the fixed
// allocations, the libraries, the resident pictures and sprites, with the
// start-up pictures going on meanwhile; then player choice and the menu.
void startUp();
enum class StartPictures { shown, skipped };

// Its first half, up to the start-up pictures: the display check, the
// handlers, the first song, the allocations, the libraries and the resident
// pictures and sprites. A demo played from the command line starts here and
// skips the pictures, so that it plays at once.
void loadResidentData(StartPictures pictures = StartPictures::shown);

// No display and no E on the command line: the messages, then the
// launcher in the root directory; exit code 255 when it cannot start.
[[noreturn]] void reportMissingDisplay();
