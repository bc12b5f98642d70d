#pragma once
// The PC's character set on the text screen, and its UTF-8 spelling for a
// terminal: the notice screen is written in UTF-8 and shown in both.
#include <cstdint>
#include <string>

// UTF-8 for one screen character (control codes 0-31 as spaces).
std::string cp437ToUtf8(uint8_t character);
// The screen character of one Unicode code point; false when there is none.
bool cp437FromCodePoint(char32_t codePoint, uint8_t& character);
