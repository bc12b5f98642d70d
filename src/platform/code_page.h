#pragma once
// The PC's character set (code page 437) and the terminal's (UTF-8): how the
// text screen's characters and DOS's standard output reach a Linux terminal,
// and how text from files is made safe to print there.
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The character as the text screen draws it, in UTF-8: the symbols of 0-31
// and 127 included.
std::string cp437Glyph(uint8_t character);
// The screen character of one Unicode code point; false when there is none.
bool cp437FromCodePoint(char32_t codePoint, uint8_t& character);

// Decodes the UTF-8 sequence at `i` and moves `i` past it; false when it is
// broken (then `i` is left alone).
bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint);

// What DOS writes to standard output, for the terminal: characters 128-255
// in UTF-8, control characters (but the line feed) and 127 as \xNN, so that
// bytes from a damaged file cannot drive the terminal.
std::string dosTextForTerminal(std::string_view text);
// Text from a Linux file or the command line, for a message: whole UTF-8
// characters kept, control characters and broken sequences as \xNN.
std::string printableText(std::string_view text);

}  // namespace pc
