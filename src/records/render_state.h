#pragma once
// What the renderer keeps from frame to frame, and what the sequences and
// the level start set for it.
#include <array>
#include <cstdint>

extern int16_t drawnPage;                       // the display page last drawn and shown
extern int16_t animPhase;                       // 0-3: the frame every animated tile shows
extern int16_t entryTimer;                      // frames left to show the entry marker
extern std::array<int16_t, 7> statusIconTimer;  // per picture: counts 0-7, then its frame flips
extern std::array<int16_t, 7> statusIconFrame;  // per picture: 0 or 1
extern int16_t animateStatusIcons;              // the matched pictures wiggle in the status bar
extern int16_t heroVisible;                     // 0 while the lifter has carried him off
extern int16_t pouring;                         // some Murkle's pour went on in the last frame

// Murkle walk image by walk step, and slime-pour image by pour step.
inline constexpr std::array<int16_t, 12> walkCycle = {0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1};
inline constexpr std::array<int16_t, 24> pourFrames = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2,
                                                       3, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6};

void resetRenderState();
void inspectRenderState();
