#pragma once
// The Murkles' own rules: how they walk, jump, drop, fall and catch the
// hero, how a new one appears and how a level puts them back on their
// start cells. The renderer draws them and plays their pours.
#include <array>
#include <cstdint>

// Murkle states: walking, a pour's step 0-23, the puddle, and stunned from
// 64 down to 35 just after appearing.
constexpr int16_t kMurkleWalking = -1;
constexpr int16_t kMurklePuddle = 24;
constexpr int16_t kMurkleJustAppeared = 64;
constexpr int16_t kMurkleLastStunned = 35;

// Body height in cells, by kind.
inline constexpr std::array<int16_t, 4> murkleHeights = {3, 3, 4, 3};

// One frame for every active Murkle, in table order; may remove entries and
// set heroCaught.
void updateMurkles();

// A wrong picture at anchor cell (column, row) turns into a Murkle, which
// replaces the last one when the table is full.
void murkleAppears(int column, int row);

// Level start: all ten entries walking on their start cells, of a new kind.
void placeMurklesAtStarts();
