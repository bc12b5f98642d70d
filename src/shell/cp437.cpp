/*
 * Translates between the screen's 8-bit characters and Unicode, both ways through one table.
 * cp437ToUtf8 looks a character up and lets utf8 spell it; cp437FromCodePoint searches the same
 * table backwards. Codes 32 to 126 are the same on both sides and bypass the table.
 */
#include "shell/cp437.h"

namespace {

// Characters 128-255.
constexpr char32_t kUpperHalf[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Three bytes are enough, since no table entry is above U+FFFF. U+00E9 becomes C3 A9, and U+2588
// becomes E2 96 88.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string cp437ToUtf8(uint8_t character) {
  if (character < 32 || character == 127) return " ";
  if (character < 128) return std::string(1, static_cast<char>(character));
  return utf8(kUpperHalf[character - 128]);
}

// On false, character is left as it was. Control codes and 127 end there, as neither the plain
// range nor the table holds them.
bool cp437FromCodePoint(char32_t codePoint, uint8_t& character) {
  if (codePoint >= 32 && codePoint < 127) {
    character = static_cast<uint8_t>(codePoint);
    return true;
  }
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == codePoint) {
      character = static_cast<uint8_t>(128 + i);
      return true;
    }
  }
  return false;
}
