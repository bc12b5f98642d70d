#pragma once
// What the matching of words and pictures keeps beyond a level start.
#include <array>
#include <cstdint>

constexpr int16_t kUnmatchedSlot = 9;

extern int16_t wrongCount;                  // wrong pictures bumped since the words were read
extern std::array<int16_t, 7> wordBarSlot;  // status-bar slot of each word's matched picture

void resetMatchState();
