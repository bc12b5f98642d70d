/*
 * Sorts the command line into host options, demo options and the words left for the game.
 * OptionReader walks the words once, with index_ as the shared position, since an option may take
 * the word after it as its value. The first error ends the walk and stays in CommandLine::error;
 * nothing is printed or thrown here. Rules that involve two options are checked after the walk, so
 * the options may come in any order.
 */
#include "platform/options.h"

#include <charconv>
#include <filesystem>

#include "platform/audio.h"
#include "platform/ports.h"

namespace pc {
namespace {

// This limit and the next are also written out as plain numbers in commandLineHelp(), which must
// change with them.
constexpr int kLargestScale = 16;
constexpr int kLastLevel = 19;

// Accepts the text only if all of it is a decimal number within the two limits, both included.
// "12" passes, while "12x" stops before the end and fails, as do "+12", " 12", an empty text and a
// number too large for int64_t. A number outside the limits is still stored in value, so callers
// use it only when the result is true.
bool parseNumber(const std::string& text, int64_t lowest, int64_t highest, int64_t& value) {
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && status == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
}

// Reads one command line into a CommandLine that it does not own; argv and the line must outlive
// it.
class OptionReader {
 public:
  OptionReader(int argc, const char* const* argv, CommandLine& line) : argc_(argc), argv_(argv), line_(line) {}

  void read() {
    // The program's name takes the first place even when argv has none, so the game's own words
    // start at index 1.
    line_.dosArguments.push_back(argc_ > 0 && argv_[0] ? argv_[0] : "");
    bool optionsEnded = false;
    // readOption() may move index_ on by one more, past a value it has used.
    for (index_ = 1; index_ < argc_ && line_.error.empty(); ++index_) {
      std::string word = argv_[index_] ? argv_[index_] : "";
      // Only a word that starts with two dashes is an option here; "-x" and "/x" go to the game,
      // and so does everything after a bare "--".
      if (optionsEnded || word.rfind("--", 0) != 0) {
        line_.dosArguments.push_back(word);
      } else if (word == "--") {
        optionsEnded = true;  // everything after it is the game's
      } else {
        readOption(word);
      }
    }
    // Waits for the last word, so "--script FILE --headless" is as good as the other order.
    if (line_.error.empty()) checkHeadlessOnly();
    const DemoOptions& demo = line_.demo;
    // A level below 0 means that --demo-level was not given.
    if (line_.error.empty() && demo.level >= 0 && demo.play.empty() && demo.time.empty() && demo.record.empty())
      line_.error = "--demo-level works only with --play-demo, --time-demo or --record-demo";
  }

 private:
  void readOption(std::string word) {
    // Both "--data DIR" and "--data=DIR".
    std::string value;
    bool inlineValue = false;
    // Splits at the first equals sign, so "--data=a=b" gives the option "--data" and the value
    // "a=b". The word is cut down to the option's name, which the comparisons and the error
    // messages below rely on.
    if (std::size_t equals = word.find('='); equals != std::string::npos) {
      value = word.substr(equals + 1);
      word.resize(equals);
      inlineValue = true;
    }
    HostOptions& host = line_.host;
    // Turns a switch on. A value is refused whatever it says, so "--headless=0" is an error and
    // not a way to turn it off.
    auto flag = [&](bool& target) {
      if (inlineValue) {
        line_.error = word + " takes no value";
      } else {
        target = true;
      }
    };
    // Makes sure that value is filled, from the same word or from the next one, and sets the error
    // otherwise. The next word is taken as it stands, even if it looks like an option: "--data
    // --headless" names a directory "--headless". An empty text after the equals sign counts as
    // given, and it is left to parseNumber() to refuse it for the numeric options.
    auto needValue = [&](const char* what) {
      if (inlineValue) return true;
      if (index_ + 1 >= argc_ || !argv_[index_ + 1]) {
        line_.error = word + " needs " + what;
        return false;
      }
      value = argv_[++index_];
      return true;
    };
    int64_t number = 0;
    if (word == "--headless") {
      flag(host.headless);
    } else if (word == "--fullscreen") {
      flag(host.fullscreen);
    } else if (word == "--no-aspect") {
      flag(host.noAspect);
    } else if (word == "--no-music") {
      flag(host.noMusic);
    } else if (word == "--speak") {
      flag(host.speak);
    } else if (word == "--audio-report") {
      flag(host.audioReport);
    } else if (word == "--help") {
      flag(line_.help);
    } else if (word == "--version") {
      flag(line_.version);
    } else if (word == "--pause-unfocused") {
      flag(host.pauseUnfocused);
    } else if (word == "--data") {
      if (needValue("a directory")) host.dataDir = value;
    } else if (word == "--script") {
      if (needValue("a file name")) host.scriptFile = value;
    } else if (word == "--audio-out") {
      if (needValue("a file name")) host.audioOut = value;
    } else if (word == "--trace") {
      if (needValue("a file name")) host.traceFile = value;
    } else if (word == "--max-ticks") {
      if (!needValue("a number of ticks")) return;  // turned into PIT clocks: keep that in range
      // The highest count is about 7.73 million million ticks, the most that can be multiplied by
      // kPitHz without overflowing int64_t. Zero is allowed and counts as given, because the
      // default is -1.
      if (!parseNumber(value, 0, INT64_MAX / kPitHz, number)) {
        line_.error = "--max-ticks needs a whole number of ticks, not '" + value + "'";
      } else {
        host.maxTicks = number;
      }
    } else if (word == "--play-demo" || word == "--time-demo" || word == "--record-demo") {
      // The value goes by reference, so readDemoOption() sees what needValue() stored whichever
      // argument is evaluated first.
      readDemoOption(word, needValue("a demo file"), value);
    } else if (word == "--demo-level") {
      if (!needValue("a level number")) return;
      if (!parseNumber(value, 0, kLastLevel, number)) {
        line_.error = "--demo-level needs a level from 0 to " + std::to_string(kLastLevel) + ", not '" + value + "'";
      } else {
        line_.demo.level = static_cast<int>(number);
      }
    } else if (word == "--scale") {
      if (!needValue("a number")) return;
      // Zero is refused, since a scale of 0 stands for fitting the window.
      if (!parseNumber(value, 1, kLargestScale, number)) {
        line_.error =
            "--scale needs a whole number from 1 to " + std::to_string(kLargestScale) + ", not '" + value + "'";
      } else {
        host.scale = static_cast<int>(number);
      }
    } else {
      line_.error = "unknown option " + word;
    }
  }

  void readDemoOption(const std::string& word, bool given, const std::string& file) {
    if (!given) return;
    DemoOptions& demo = line_.demo;
    // Keeps at most one of the three names filled. The same option given twice is an error too.
    if (!demo.play.empty() || !demo.time.empty() || !demo.record.empty()) {
      line_.error = word + ": only one of --play-demo, --time-demo and --record-demo at a time";
      return;
    }
    (word == "--play-demo" ? demo.play : word == "--time-demo" ? demo.time : demo.record) = file;
  }

  // Finds the options that need --headless by their values having left the defaults, and names the
  // first one in the order below. A new headless option has to be added to this chain.
  void checkHeadlessOnly() {
    const HostOptions& host = line_.host;
    if (host.headless) return;
    const char* option = !host.scriptFile.empty()  ? "--script"
                         : host.maxTicks >= 0      ? "--max-ticks"
                         : !host.audioOut.empty()  ? "--audio-out"
                         : !host.traceFile.empty() ? "--trace"
                                                   : nullptr;
    if (option) line_.error = std::string(option) + " works only with --headless";
  }

  int argc_;
  const char* const* argv_;
  CommandLine& line_;
  // The word being read, or the value last taken from argv.
  int index_ = 1;
};

}  // namespace

// The caller must look at the error first: the options read before it are already filled in.
CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  OptionReader(argc, argv, line).read();
  return line;
}

// The default of 345600 ticks is an hour at the 96 ticks a second that the script lines count in:
// 96 * 3600.
std::string commandLineHelp() {
  return "Options (they may stand anywhere; the other words go to the game):\n"
         "  --headless         run without a window or sound device, on a virtual clock\n"
         "  --data DIR         the directory with the game's files (default: the data built or installed with it)\n"
         "  --script FILE      headless: what the user does, and when (see below)\n"
         "  --max-ticks N      headless: close the game at tick N if it still runs (default: 345600, an hour)\n"
         "  --audio-out FILE   headless: write all the game sounds as a 48 kHz mono WAV file\n"
         "  --trace FILE       headless: write the game's state at every game frame, a line a frame\n"
         "  --scale N          the window shows each pixel N times (1-16; default: fit)\n"
         "  --fullscreen       start full screen\n"
         "  --no-aspect        square pixels instead of the monitor's 4:3 picture\n"
         "  --no-music         as if the PC had no FM card\n"
         "  --speak            say each word aloud when it is revealed, matched and listed (W)\n"
         "  --audio-report     at the end, say how often the sound device ran short or overflowed\n"
         "  --play-demo FILE   play a demo file as the menu's demo plays one (Hard, full slime), then end\n"
         "  --time-demo FILE   the same as fast as the machine allows; prints the frames a second\n"
         "  --record-demo FILE play a level on Hard yourself, written down as a demo file (Q ends it)\n"
         "  --demo-level N     the demo's level, 0-19 (default: from the name, lq3.d6 is level 6)\n"
         "  --pause-unfocused  hold the game (its clock and music) while its window is not focused\n"
         "  --help             this text; --version: the version\n"
         "The window takes two keys for itself: Alt+Enter toggles full screen, and F12 saves\n"
         "the picture as two PNG files (320x200 and the window's size) in your pictures folder.\n"
         "Script lines, one command a line; TICK counts 1/96 s of virtual time since power-on,\n"
         "and the lines come in tick order:\n"
         "  at TICK press KEY        at TICK release KEY      at TICK tap KEY (released a tick later)\n"
         "  at TICK type TEXT        (a tap per character, 2 ticks apart)\n"
         "  at TICK shot FILE.png    at TICK dump FILE.json   at TICK close\n"
         "  at TICK pad X Y [1] [2]  the gamepad plugged in, its stick at X, Y (-1 to 1: right and\n"
         "                           towards the user are 1), the buttons named held\n"
         "  at TICK pad off          the gamepad unplugged (a run starts without one)\n"
         "KEY is a key name such as Right, Space, Left Ctrl, Q, F1, Return, Escape, Keypad +.\n"
         "Blank lines and lines starting with # are ignored; file names are relative to the\n"
         "current directory.\n";
}

}  // namespace pc
