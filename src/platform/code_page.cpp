/*
 * Translates between code page 437 bytes, Unicode code points and UTF-8, and makes text printable
 * on a terminal. Two symbol tables cover the bytes outside 32-126, which stand for themselves. The
 * reverse lookup decodes the high table's own UTF-8 strings, so one table serves both directions.
 * The two text functions differ in their input: one takes code page bytes singly, the other walks
 * UTF-8 sequence by sequence. Both write control bytes as escapes.
 */
#include "platform/code_page.h"

#include <cstdio>
#include <iterator>

namespace pc {
namespace {

constexpr const char* kLowSymbols[] = {" ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
                                       "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
// Indexed by character - 127, so the first entry belongs to 127 and the last to 255.
constexpr const char* kHighSymbols[] = {
    "⌂", "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ",     "Æ", "ô", "ö",
    "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",     "¿", "⌐", "¬",
    "½", "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜",     "╛", "┐", "└",
    "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙",     "╘", "╒", "╓",
    "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ",     "Ω", "δ", "∞",
    "φ", "ε", "∩", "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0"};

static_assert(std::size(kLowSymbols) == 32 && std::size(kHighSymbols) == 129);

std::string escaped(uint8_t byte) {
  // Exactly a backslash, an x, two hex digits and the closing null.
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

bool isControl(uint8_t byte) { return byte < 32 || byte == 127; }

}  // namespace

std::string cp437Glyph(uint8_t character) {
  if (character < 32) return kLowSymbols[character];
  if (character >= 127) return kHighSymbols[character - 127];
  return std::string(1, static_cast<char>(character));
}

bool cp437FromCodePoint(char32_t codePoint, uint8_t& character) {
  if (codePoint >= 32 && codePoint < 127) {
    character = static_cast<uint8_t>(codePoint);
    return true;
  }
  // Starts at 128, so the symbols of 0-31 and 127 are not found and give false. U+00E9 matches
  // entry 3 of the table and gives 130.
  for (int i = 128; i < 256; ++i) {
    char32_t glyph = 0;
    std::size_t at = 0;
    const std::string_view symbol = kHighSymbols[i - 127];
    if (nextCodePoint(symbol, at, glyph) && glyph == codePoint) {
      character = static_cast<uint8_t>(i);
      return true;
    }
  }
  return false;
}

bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint) {
  if (i >= text.size()) return false;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  const int extra = first < 0x80             ? 0
                    : (first & 0xE0) == 0xC0 ? 1
                    : (first & 0xF0) == 0xE0 ? 2
                    : (first & 0xF8) == 0xF0 ? 3
                                             : -1;
  // Refuses a stray continuation byte and a sequence cut off by the end of the text, so the reads
  // below stay inside it.
  if (extra < 0 || i + extra >= text.size()) return false;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. C3 A9 gives
  // 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t c = extra == 0 ? first : first & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Each character in its shortest form only, within Unicode and not a
  // surrogate: a longer spelling of ESC is no character.
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kShortest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  // The outputs are written only after every check has passed; callers rely on `i` standing still
  // on failure.
  codePoint = c;
  i += extra + 1;
  return true;
}

std::string dosTextForTerminal(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    // Tested before isControl, which is true for the line feed as well.
    if (byte == '\n') {
      out += '\n';
    } else if (isControl(byte)) {
      out += escaped(byte);
    } else {
      out += cp437Glyph(byte);
    }
  }
  return out;
}

std::string printableText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    if (!nextCodePoint(text, i, c)) {
      // Steps over one byte only, so the loop always advances and decoding can pick up again at
      // the very next byte.
      out += escaped(static_cast<uint8_t>(text[i++]));
    } else if (c < 0xA0 && (c >= 0x7F || c < 0x20)) {  // C0, DEL and C1 controls
      // Every byte of the sequence is escaped, not the code point: U+009B, stored as C2 9B, comes
      // out as \xC2\x9B.
      for (std::size_t k = start; k < i; ++k) out += escaped(static_cast<uint8_t>(text[k]));
    } else {
      out.append(text.substr(start, i - start));
    }
  }
  return out;
}

}  // namespace pc
