// Demos from the command line, headless on the built data: a play recorded
// with --record-demo replays to the same state, and damaged demo files play
// without a fault, each ending at its end mark, its end or the buffer's end.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"
#include "support/trace_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDemoBuffer = 4000;
constexpr uint8_t kEndMark = 0x20, kRight = 0x04;

void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<lqtest::TraceFrame> runDemo(const fs::path& dir, const std::vector<std::string>& words,
                                        const fs::path& script = {}) {
  lqtest::GameRun game;
  game.dataDir = dir / "data";
  game.script = script;
  game.trace = dir / "trace.txt";
  game.words = words;
  const lqtest::GameResult result = lqtest::runGame(game);
  EXPECT_EQ(result.exitCode, 0) << result.both();
  std::ifstream in(game.trace);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<lqtest::TraceFrame> frames;
  std::string error;
  EXPECT_TRUE(readTrace(text, frames, error)) << error;
  return frames;
}

class DemoSession : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "data");
    lqtest::copyBuiltData("lq3", dir / "data");
  }
  lqtest::TempFolder folder{"demo_session"};
  fs::path dir = folder.path();
};

TEST_F(DemoSession, DamagedDemoFilesPlayToTheirEndWithoutAFault) {
  std::mt19937 random(7);
  std::vector<uint8_t> noise(kDemoBuffer);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random() & 0xDF);  // no end mark...
  noise[1500] = kEndMark | 0x44;                                             // ...but one, among other bits
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::size_t lastFrame;  // where it ends unless the hero is caught first
  };
  for (const Case& c : std::vector<Case>{{"empty", {}, 0},
                                         {"one byte", {kRight}, 1},
                                         {"5,000 bytes", std::vector<uint8_t>(5000, 0), kDemoBuffer},
                                         {"random bytes", noise, 1500}}) {
    SCOPED_TRACE(c.name);
    writeBytes(dir / "damaged.d2", c.bytes);
    const std::vector<lqtest::TraceFrame> frames = runDemo(dir, {"--play-demo", (dir / "damaged.d2").string()});
    ASSERT_LE(frames.size(), c.lastFrame);
    if (frames.empty()) continue;
    if (frames.back().values.at("heroCaught") == "0") {
      EXPECT_EQ(frames.size(), c.lastFrame);
    }
    EXPECT_EQ(frames.back().values.at("levelIndex"), "2");
  }
}

TEST_F(DemoSession, ARecordedPlayReplaysToTheSameState) {
  // Right and a jump, slime, then Q a while later ends the recording.
  std::ofstream(dir / "keys.txt") << "at 3000 press Right\nat 3300 press Left Ctrl\nat 3350 release Left Ctrl\n"
                                     "at 3400 release Right\nat 3402 tap Space\nat 3600 press Left\n"
                                     "at 3800 release Left\nat 4000 press Q\n";
  const fs::path demo = dir / "mine.d4";
  const std::vector<lqtest::TraceFrame> played =
      runDemo(dir, {"--record-demo", demo.string(), "--demo-level", "4"}, dir / "keys.txt");
  ASSERT_GT(played.size(), 100u);
  ASSERT_EQ(fs::file_size(demo), played.size() + 1);  // a byte a frame and the end mark
  const std::vector<lqtest::TraceFrame> replayed = runDemo(dir, {"--play-demo", demo.string()});
  ASSERT_EQ(replayed.size(), played.size());
  // The keys and the session itself are the recording's own; everything
  // the keys did is the same.
  auto ownToTheSession = [](const std::string& name) {
    return name.rfind("ActionFlags.", 0) == 0 || name.rfind("demoSession.", 0) == 0 || name == "demoRecording";
  };
  for (const auto& [name, value] : played.back().values) {
    if (ownToTheSession(name)) continue;
    EXPECT_EQ(replayed.back().values.at(name), value) << name;
  }
  EXPECT_NE(played.back().values.at("heroCol"), played.front().values.at("heroCol"));
}

TEST_F(DemoSession, AShippedRecordingIsFoundInTheDataDirectory) {
  // Started elsewhere, as the README's "lq3 --play-demo lq3.d6".
  fs::create_directories(dir / "elsewhere");
  lqtest::GameRun game;
  game.dataDir = dir / "data";
  game.workDir = dir / "elsewhere";
  game.trace = dir / "trace.txt";
  game.words = {"--play-demo", "lq3.d6"};
  const lqtest::GameResult result = lqtest::runGame(game);
  ASSERT_EQ(result.exitCode, 0) << result.both();
  std::ifstream in(game.trace);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<lqtest::TraceFrame> frames;
  std::string error;
  ASSERT_TRUE(readTrace(text, frames, error)) << error;
  ASSERT_GT(frames.size(), 100u);
  EXPECT_EQ(frames.back().values.at("levelIndex"), "6");
}

// Who asks for a demo wants the demo: the start-up pictures (some 17 s of
// them) are left out, and the level's first frame comes within a second.
TEST_F(DemoSession, ADemoFromTheCommandLinePlaysAtOnce) {
  constexpr int64_t kTicksASecond = 96;
  for (const char* option : {"--play-demo", "--time-demo"}) {
    SCOPED_TRACE(option);
    const std::vector<lqtest::TraceFrame> frames = runDemo(dir, {option, "lq3.d2"});
    ASSERT_GT(frames.size(), 100u);
    EXPECT_LT(frames.front().tick, kTicksASecond);
    EXPECT_EQ(frames.front().values.at("levelIndex"), "2");
  }
}

// A demo file that cannot be used is refused before anything is played, so
// that no play is recorded for nothing and a timing script sees the failure.
TEST_F(DemoSession, AFileThatCannotServeIsRefusedAtOnce) {
  fs::create_directories(dir / "folder.d2");
  std::ofstream(dir / "notes.txt") << "not a demo";
  struct Case {
    std::vector<std::string> words;
    std::string message;
  };
  const std::string d = dir.string() + "/";
  for (const Case& c : std::vector<Case>{
           {{"--play-demo", d + "missing.d2"}, "Cannot read the demo file " + d + "missing.d2: no such file"},
           {{"--time-demo", d + "folder.d2"}, "Cannot read the demo file " + d + "folder.d2: not a regular file"},
           {{"--play-demo", d + "notes.txt"}, "Which level is " + d + "notes.txt for? Name it with --demo-level 0-19."},
           {{"--record-demo", d + "nowhere/mine.d4"},
            "Cannot write the demo file " + d + "nowhere/mine.d4: no such directory"},
           {{"--record-demo", d + "folder.d2"}, "Cannot write the demo file " + d + "folder.d2: it is a directory"},
       }) {
    SCOPED_TRACE(c.words[1]);
    lqtest::GameRun game;
    game.dataDir = dir / "data";
    game.words = c.words;
    const lqtest::GameResult result = lqtest::runGame(game);
    EXPECT_EQ(result.exitCode, 2) << result.both();
    EXPECT_EQ(result.errors, c.message + "\n");
    EXPECT_EQ(result.output, "");
  }
}

}  // namespace
