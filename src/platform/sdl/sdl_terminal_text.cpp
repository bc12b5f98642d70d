#include "platform/sdl/sdl_terminal_text.h"

#include <iterator>

namespace pc {
namespace {

// Code page 437 in Unicode: the symbols of 0-31, then 127-255.
constexpr const char* kLowSymbols[] = {" ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
                                       "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
constexpr const char* kHighSymbols[] = {
    "⌂", "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ", "Æ", "ô", "ö",
    "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬",
    "½", "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐", "└",
    "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙", "╘", "╒", "╓",
    "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞",
    "φ", "ε", "∩", "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " "};

static_assert(std::size(kLowSymbols) == 32 && std::size(kHighSymbols) == 129);

void appendCharacter(std::string& out, uint8_t code) {
  if (code < 32) {
    out += kLowSymbols[code];
  } else if (code < 127) {
    out += static_cast<char>(code);
  } else {
    out += kHighSymbols[code - 127];
  }
}

}  // namespace

std::string textScreenForTerminal(const DisplayMemory& memory) {
  std::string screen;
  std::size_t screenEnd = 0;  // after the last line with something on it
  for (int row = 0; row < kTextRows; ++row) {
    int length = kTextColumns;
    while (length > 0 && (memory.text[row * kTextColumns + length - 1].character == ' ' ||
                          memory.text[row * kTextColumns + length - 1].character == 0))
      --length;
    for (int column = 0; column < length; ++column)
      appendCharacter(screen, memory.text[row * kTextColumns + column].character);
    screen += '\n';
    if (length > 0) screenEnd = screen.size();
  }
  screen.resize(screenEnd);
  return screen;
}

}  // namespace pc
