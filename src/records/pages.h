#pragma once
// What the game keeps on each of the eight EGA pages. Every page the game
// names is one of these.

namespace page {

constexpr int kDisplayA = 0;  // the two display pages: one is shown while the other is drawn
constexpr int kDisplayB = 1;
constexpr int kBackground = 2;   // the view's background and the letter strip above it; the hero's pictures at start-up
constexpr int kTileSheet = 3;    // the level's tile sheet
constexpr int kWordArt = 4;      // the pictures and word boxes of the level's seven words
constexpr int kStaticSheet = 5;  // "static.lq": the status frame, the slots and the meter
constexpr int kHelpPicture = 6;  // "help.lq", with the level's word list beside it
constexpr int kMenuPicture = 7;  // "menu.lq"

// The display page drawn while `shown` is on the screen.
constexpr int otherDisplay(int shown) { return (shown + 1) % 2; }

}  // namespace page
