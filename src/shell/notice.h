#pragma once
// The episode's notice screen: 80 x 24 cells, character and attribute byte
// per cell, row by row.
#include <cstdint>
#include <string>

constexpr int kNoticeRows = 24;
constexpr int kNoticeBytes = 80 * kNoticeRows * 2;

// Onto the text screen, rows 1-24.
void showNotice();

// The notice as a terminal shows it: UTF-8, with ANSI colours when
// `colours` is set, each row ended by a line feed.
std::string noticeForTerminal(const uint8_t* image, bool colours);
// Writes it to standard output (colours when that is a terminal), since the
// window closes with the process.
void printNoticeToTerminal();
