#pragma once
// The headless host's script: what the user does, and when. One command a
// line, "at TICK COMMAND", where TICK counts 1/96 s of virtual time since
// power-on:
//   at TICK press KEY      at TICK release KEY     at TICK tap KEY
//   at TICK type TEXT      at TICK shot FILE.png   at TICK dump FILE.json
//   at TICK pad X Y [1] [2]                at TICK pad off
//   at TICK close
// "pad" plugs the gamepad in (the machine starts without one) with its stick
// at X, Y (-1 full left or away from the user, 1 full right or towards the
// user) and the buttons named after it held; "pad off" unplugs it. A tap releases the key one tick later; type taps one
// key per character, two ticks apart. Blank lines and lines starting with # are ignored. Lines come in tick order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace pc {

constexpr int kScriptTicksPerSecond = 96;

struct ScriptEvent {
  enum class Kind { press, release, shot, dump, pad, close };
  struct Pad {
    bool connected = false;
    double x = 0, y = 0;
    int buttons = 0;  // bit 0 button 1, bit 1 button 2
  };
  int64_t tick = 0;
  Kind kind = Kind::close;
  const KeyInfo* key = nullptr;  // press, release
  std::string file;              // shot, dump
  Pad pad;                       // pad
  int line = 0;                  // where it was written, for messages
};

// Events in the order they happen. On a bad line returns false with an
// error naming the line's number and text.
bool parseHostScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

// Machine time (PIT clocks since power-on) of a script tick.
uint64_t scriptTickTime(int64_t tick);
// The script tick that machine time `time` falls in.
int64_t scriptTickAt(uint64_t time);

}  // namespace pc
