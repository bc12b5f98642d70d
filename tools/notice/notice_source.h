#pragma once
// A notice screen's source: colour keys, then the 24 rows of the screen in
// UTF-8 with {K} switching to the colour of key K.
//
//   colour B = white on blue
//   colour R = lightred on blue blinking
//   screen
//   {B}╔════ ... ╗
//
// Lines starting with # are comments. A row holds at most 80 characters;
// shorter rows are filled with spaces in the last colour.
#include <array>
#include <cstdint>
#include <string>

constexpr int kNoticeImageBytes = 80 * 24 * 2;
using NoticeImage = std::array<uint8_t, kNoticeImageBytes>;

// False, with a message naming the line, when the source is not well formed.
bool parseNoticeSource(const std::string& source, NoticeImage& image, std::string& error);
