/*
 * Turns script text into a list of events in tick order, and converts between script ticks and
 * machine time. parseHostScript hands every line that is neither blank nor a comment to a new
 * LineParser, which appends its events straight to the shared list and returns a message, empty on
 * success. The order of ticks between lines is checked after that, and the first problem empties
 * the list. The closing sort is stable, so events of one tick keep the order in which they were
 * written.
 */
#include "platform/headless/host_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/code_page.h"
#include "platform/joined_text.h"
#include "platform/ports.h"

namespace pc {
namespace {

// Far beyond any run (about 330 years), and small enough that its machine
// time cannot overflow.
constexpr int64_t kLargestTick = 1'000'000'000'000;

// The carriage return counts as space because getline leaves it on lines that end in CR LF. The
// result is a view into `text`, not a copy.
std::string_view trim(std::string_view text) {
  const char* space = " \t\r";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Splits off the first word; `rest` gets what follows it, trimmed.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
  // Leading blanks are not skipped, so `text` must come in trimmed; `rest` always leaves trimmed.
  // Callers may pass one view as both arguments, since `text` is taken by value.
  std::size_t end = text.find_first_of(" \t");
  std::string_view word = text.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : trim(text.substr(end));
  return word;
}

// The character starting at `i`, all its bytes when it is whole UTF-8.
std::string_view wholeCharacter(std::string_view text, std::size_t i) {
  std::size_t end = i;
  char32_t ignored = 0;
  if (!nextCodePoint(text, end, ignored)) end = i + 1;
  return text.substr(i, end - i);
}

class LineParser {
 public:
  LineParser(int number, std::string_view text, std::vector<ScriptEvent>& events)
      : number_(number), text_(text), events_(events) {}

  // Empty when the line is good.
  std::string parse(int64_t& tick) {
    std::string_view rest;
    if (firstWord(text_, rest) != "at") return "expected \"at TICK COMMAND\"";
    std::string_view tickText = firstWord(rest, rest);
    auto [end, status] = std::from_chars(tickText.data(), tickText.data() + tickText.size(), tick);
    // from_chars stops at the first character it cannot use, so "12x" is caught by `end` falling
    // short. A number too big for 64 bits is reported here as a bad tick.
    if (tickText.empty() || status != std::errc() || end != tickText.data() + tickText.size() || tick < 0) {
      return joinedText("bad tick '", tickText, "'");
    }
    if (tick > kLargestTick) return joinedText("tick ", tickText, " is too large");
    std::string_view command = firstWord(rest, rest);
    if (command.empty()) return "expected a command after the tick";
    return parseCommand(tick, command, rest);
  }

 private:
  std::string parseCommand(int64_t tick, std::string_view command, std::string_view argument) {
    if (command == "press" || command == "release" || command == "tap") {
      if (argument.empty()) return joinedText("'", command, "' needs a key name");
      // The whole rest of the line is the name, so keys with a space in them, such as "Keypad
      // Enter", need no quotes.
      const KeyInfo* key = findKeyByName(argument);
      if (!key) return joinedText("unknown key '", argument, "'");
      // A tap passes both tests: "at 10 tap A" adds a press at tick 10 and a release at tick 11.
      if (command != "release") add(tick, ScriptEvent::Kind::press, key);
      if (command != "press") add(command == "tap" ? tick + 1 : tick, ScriptEvent::Kind::release, key);
      return {};
    }
    if (command == "type") return parseType(tick, argument);
    if (command == "shot" || command == "dump") {
      if (argument.empty()) return joinedText("'", command, "' needs a file name");
      // The reference points into the vector and holds until the next event is added, so the file
      // name is filled in at once.
      ScriptEvent& event = add(tick, command == "shot" ? ScriptEvent::Kind::shot : ScriptEvent::Kind::dump, nullptr);
      event.file = std::string(argument);
      return {};
    }
    if (command == "pad") return parsePad(tick, argument);
    if (command == "close") {
      if (!argument.empty()) return "'close' takes nothing after it";
      add(tick, ScriptEvent::Kind::close, nullptr);
      return {};
    }
    return joinedText("unknown command '", command, "'");
  }

  std::string parseType(int64_t tick, std::string_view text) {
    if (text.empty()) return "'type' needs text";
    for (std::size_t i = 0; i < text.size(); ++i) {
      const KeyInfo* key = text[i] == ' ' ? findKeyByName("Space") : findKeyByName(text.substr(i, 1));
      if (!key)
        return joinedText("cannot type '", wholeCharacter(text, i),
                          "' (letters, digits, space and unshifted marks only)");
      int64_t at = tick + 2 * static_cast<int64_t>(i);
      add(at, ScriptEvent::Kind::press, key);
      add(at + 1, ScriptEvent::Kind::release, key);
    }
    return {};
  }

  std::string parsePad(int64_t tick, std::string_view argument) {
    // The event carries the full pad state, so a button left out is not held. For "off" the
    // defaults stand: unplugged, centred, no buttons.
    ScriptEvent::Pad pad;
    if (argument != "off") {
      pad.connected = true;
      std::string_view rest;
      // The left test runs first and sets `rest` for the right one. A missing X or Y arrives as an
      // empty word and is refused.
      if (!stickPosition(firstWord(argument, rest), pad.x) || !stickPosition(firstWord(rest, rest), pad.y))
        return "'pad' needs X and Y from -1 to 1, or 'off'";
      while (!rest.empty()) {
        std::string_view button = firstWord(rest, rest);
        if (button != "1" && button != "2") return "unknown pad button '" + std::string(button) + "' (1 or 2)";
        pad.buttons |= button == "1" ? 1 : 2;
      }
    }
    add(tick, ScriptEvent::Kind::pad, nullptr).pad = pad;
    return {};
  }

  static bool stickPosition(std::string_view text, double& value) {
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is tested in this positive form so that "nan", which from_chars accepts, fails it
    // too.
    return !text.empty() && status == std::errc() && end == text.data() + text.size() && value >= -1.0 && value <= 1.0;
  }

  ScriptEvent& add(int64_t tick, ScriptEvent::Kind kind, const KeyInfo* key) {
    ScriptEvent event;
    event.tick = tick;
    event.kind = kind;
    event.key = key;
    event.line = number_;
    events_.push_back(event);
    return events_.back();
  }

  int number_;
  std::string_view text_;
  std::vector<ScriptEvent>& events_;
};

}  // namespace

bool parseHostScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  events.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  int64_t lastTick = 0;
  int lastTickLine = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count as well, so the number in a message is the line's place in the
    // text.
    ++number;
    std::string_view content = trim(line);
    if (content.empty() || content.front() == '#') continue;
    int64_t tick = 0;
    std::string problem = LineParser(number, content, events).parse(tick);
    // Equal ticks are allowed. The comparison uses the tick written on the line, so a line at 10
    // may follow a tap at 10 whose release falls at 11.
    if (problem.empty() && tick < lastTick) {
      problem = joinedText("tick ", std::to_string(tick), " comes before tick ", std::to_string(lastTick), " of line ",
                           std::to_string(lastTickLine));
    }
    if (!problem.empty()) {
      error = printableText(joinedText("script line ", std::to_string(number), ": ", problem, ": ", content));
      events.clear();
      return false;
    }
    lastTick = tick;
    lastTickLine = number;
  }
  // A tap's release or a typed text can reach past later lines.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
  return true;
}

// Multiplying before dividing keeps the loss below one clock: at 1,193,182 clocks a second tick 1
// starts at 12428, rounded down from 12428.98. `tick` must not be negative.
uint64_t scriptTickTime(int64_t tick) { return static_cast<uint64_t>(tick) * kPitHz / kScriptTicksPerSecond; }

int64_t scriptTickAt(uint64_t time) {
  // Time 12428 gives 12428 * 96 / 1193182 = 0, though tick 1 starts right there; the next line
  // corrects it to 1. One step is enough, as the rounding is less than one clock.
  auto tick = static_cast<int64_t>(time * kScriptTicksPerSecond / kPitHz);
  if (scriptTickTime(tick + 1) <= time) ++tick;  // the ticks' start times are rounded down
  return tick;
}

}  // namespace pc
