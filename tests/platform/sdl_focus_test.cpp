// --pause-unfocused in a real X window (a virtual X server): the focus taken
// away for two seconds and given back, the PC's clock dumped meanwhile and
// the sound device's stream recorded by SDL's file-writing audio driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace {

struct Mark {
  std::size_t audioBytes = 0;       // how much the device had played
  uint64_t ticks = 0, machine = 0;  // the last dump written by then
};

// Where the stream stood at each moment, the focus taken to the root window
// after 1.5 s and given back after 2.3 s more.
constexpr const char* kScript =
    "PROBE DUMPS 2>/dev/null & pid=$!; "
    "w=$(xdotool search --sync --name Lexiquest | head -1); xdotool windowfocus --sync $w; sleep 1.5; "
    "mark() { echo \"$1 $(stat -c %s AUDIO) $(tail -1 DUMPS)\" >>MARKS; }; mark focused; "
    "xdotool windowfocus --sync $(xdotool search --maxdepth 0 --name \"\" | head -1); sleep 0.3; mark unfocused; "
    "sleep 2; mark still; xdotool windowfocus --sync $w; sleep 1; mark back; kill -TERM $pid; wait $pid";

std::string replaced(std::string text, const std::map<std::string, std::string>& words) {
  for (const auto& [word, value] : words) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
      text.replace(at, word.size(), value);
  }
  return text;
}

// The samples of bytes [from, to) of the stream that are not silent.
std::size_t soundingSamples(const std::vector<int16_t>& stream, std::size_t from, std::size_t to) {
  std::size_t count = 0;
  for (std::size_t i = from / 2; i < to / 2 && i < stream.size(); ++i) count += stream[i] != 0;
  return count;
}

TEST(SdlFocus, TheClockAndTheSoundHoldWhileTheWindowIsUnfocused) {
  if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string base = "/tmp/lq-sdl-focus-" + std::to_string(::getpid());
  const std::string dumps = base + ".dumps", audio = base + ".raw", marks = base + ".marks";
  const std::string script =
      replaced(kScript, {{"PROBE", SDL_FOCUS_PROBE}, {"DUMPS", dumps}, {"AUDIO", audio}, {"MARKS", marks}});
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + audio +
                              " xvfb-run -a -s '-screen 0 1024x768x24' sh -c '" + script + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::ifstream markFile(marks), audioFile(audio, std::ios::binary);
  std::map<std::string, Mark> at;
  for (std::string line; std::getline(markFile, line);) {
    std::istringstream words(line);
    std::string name, ticksWord, machineWord;
    Mark mark;
    words >> name >> mark.audioBytes >> ticksWord >> mark.ticks >> machineWord >> mark.machine;
    at[name] = mark;
  }
  const std::string bytes(std::istreambuf_iterator<char>(audioFile), {});
  std::vector<int16_t> stream(bytes.size() / 2);
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(stream.size() * 2),
            reinterpret_cast<char*>(stream.data()));
  for (const std::string& file : {dumps, audio, marks}) std::remove(file.c_str());
  ASSERT_EQ(status, 0) << command;
  ASSERT_EQ(at.size(), 4u) << "the marks of the run are missing";

  // Two seconds unfocused: not one tick, and the clock goes on from where
  // it stood (a second later it is about a second on, not three).
  EXPECT_EQ(at["still"].ticks, at["unfocused"].ticks);
  EXPECT_EQ(at["still"].machine, at["unfocused"].machine);
  EXPECT_GT(at["back"].ticks, at["still"].ticks + 48);
  EXPECT_LT(at["back"].machine - at["still"].machine, 2 * pc::kPitHz);

  // The tone plays, is silent while paused (after the tenth of a second the
  // device may still have had in hand), and plays again.
  const std::size_t tenth = 48000 / 10 * 2;
  EXPECT_GT(soundingSamples(stream, 0, at["focused"].audioBytes), 48000u);
  EXPECT_EQ(soundingSamples(stream, at["unfocused"].audioBytes + tenth, at["still"].audioBytes), 0u);
  EXPECT_GT(at["still"].audioBytes, at["unfocused"].audioBytes + 48000 * 2) << "the device stopped instead";
  EXPECT_GT(soundingSamples(stream, at["still"].audioBytes, stream.size() * 2), 24000u);
}

}  // namespace
