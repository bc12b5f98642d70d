#pragma once
// Without a window the keyboard is the terminal's: what is typed there
// (a line at a time) reaches the PC as key taps, so a "press a key" prompt
// on the missing-display path can be answered with Enter.
namespace pc {

// The PC key that types `c`, or nullptr when there is none.
const char* keyNameForCharacter(char c);

class TerminalKeys {
 public:
  void poll();  // taps the keys of whatever stdin has ready; never blocks

 private:
  bool ended_ = false;  // stdin closed or failed
};

}  // namespace pc
