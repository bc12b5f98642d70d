/*
 * Checks the registry of named values behind the JSON dump and the state trace, and the lookups in
 * the key table. A value is registered under a name with a pointer or a function, and read when a
 * dump or a trace frame is made. The registry outlives a test, so the inspect tests clear it at
 * the start, and again before the locals their readers refer to go away.
 */
#include "platform/inspect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/headless/state_trace.h"
#include "platform/keys.h"

namespace {

TEST(Inspect, DumpsEveryValueInNameOrderAsJson) {
  pc::clearInspect();
  int frameClock = 7;
  pc::inspectNumber("frameClock", [&] { return frameClock; });
  pc::inspectText("errorText", [] { return std::string("Say \"hi\"\n\x01"); });
  frameClock = 9;  // read at dump time, not at registration
  EXPECT_EQ(pc::inspectJson(), "{\n  \"errorText\": \"Say \\\"hi\\\"\\n\\u0001\",\n  \"frameClock\": 9\n}\n");
  pc::clearInspect();
  EXPECT_EQ(pc::inspectJson(), "{\n}\n");
}

// One line may register its name again (every reset does); a second place
// claiming the name would silently hide one of the two values.
TEST(Inspect, RefusesANameRegisteredFromTwoPlaces) {
  pc::clearInspect();
  int16_t first = 1;
  int16_t second = 2;
  // Both passes register from this one source line, so the second takes over and the dump shows 2.
  // The expected place below finds this line as __LINE__ - 2, so a line put between the two would
  // break the test unless that number changes too.
  for (int16_t* variable : {&first, &second}) pc::inspectNumber("timerDivisor", variable);
  EXPECT_EQ(pc::inspectJson(), "{\n  \"timerDivisor\": 2\n}\n") << "the same line registers it again";
  const std::string firstPlace = __FILE__ ":" + std::to_string(__LINE__ - 2);
  // A number by pointer, a number by function and a text are tried in turn: the name is taken
  // whatever the kind of value.
  for (const auto& secondPlace : {std::function<void()>([&] { pc::inspectNumber("timerDivisor", &first); }),
                                  std::function<void()>([] { pc::inspectNumber("timerDivisor", [] { return 3; }); }),
                                  std::function<void()>([] { pc::inspectText("timerDivisor", [] { return "x"; }); })}) {
    try {
      secondPlace();
      ADD_FAILURE() << "a second place took the name";
    } catch (const std::logic_error& refusal) {
      const std::string message = refusal.what();
      EXPECT_NE(message.find("\"timerDivisor\""), std::string::npos) << message;
      EXPECT_NE(message.find(firstPlace), std::string::npos) << message;
    }
  }
  EXPECT_EQ(pc::inspectJson(), "{\n  \"timerDivisor\": 2\n}\n") << "the refused reader is not kept";
  pc::clearInspect();
}

// Every value in the first line, then what changed, in name order; a value
// that went away is marked, and a frame where nothing changed still has its line.
TEST(Inspect, ATraceWritesAFrameALineWithWhatChanged) {
  // The process id keeps test runs going on at the same time from writing to one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lq_trace_" + std::to_string(::getpid()) + ".txt");
  pc::clearInspect();
  int16_t heroCol = 4;
  std::string word = "a cat";
  pc::inspectNumber("heroCol", &heroCol);
  pc::inspectText("word", [&] { return word; });
  pc::inspectNumber("score", [] { return 0; });
  pc::StateTrace trace;
  std::string error;
  ASSERT_TRUE(trace.open(file.string(), error)) << error;
  trace.frame(100);
  heroCol = 5;
  word = "say \"hi\"";
  trace.frame(108);
  trace.frame(116);
  // Clearing drops all readers and frees their names, so heroCol may be registered from another
  // line. It still reads 5, so frame 4 lists only the two values that went away.
  pc::clearInspect();
  pc::inspectNumber("heroCol", &heroCol);
  trace.frame(124);
  EXPECT_TRUE(trace.finish());
  pc::clearInspect();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "frame 1 tick 100 heroCol=4 score=0 word=\"a cat\"\n"
            "frame 2 tick 108 heroCol=5 word=\"say \\\"hi\\\"\"\n"
            "frame 3 tick 116\n"
            "frame 4 tick 124 -score -word\n");
  std::filesystem::remove(file);
}

TEST(Keys, NamesGiveSetOneCodes) {
  struct Case {
    const char* name;
    uint8_t code;
    bool extended;
  };
  // Right and Keypad 6 share code 0x4D, and only the extended flag tells them apart.
  for (const Case& c : {Case{"Right", 0x4D, true}, Case{"Keypad 6", 0x4D, false}, Case{"space", 0x39, false},
                        Case{"Left Ctrl", 0x1D, false}, Case{"Right Alt", 0x38, true}, Case{"Keypad +", 0x4E, false},
                        Case{"Q", 0x10, false}, Case{"F10", 0x44, false}, Case{"Escape", 0x01, false}}) {
    const pc::KeyInfo* key = pc::findKeyByName(c.name);
    ASSERT_NE(key, nullptr) << c.name;
    EXPECT_EQ(key->makeCode, c.code) << c.name;
    EXPECT_EQ(key->extended, c.extended) << c.name;
    // Comparing pointers shows that the usage leads back to the very same entry, not to another
    // one with the same code.
    EXPECT_EQ(pc::findKeyByUsage(key->usbUsage), key) << c.name;
  }
  EXPECT_EQ(pc::findKeyByName("NoSuchKey"), nullptr);
}

}  // namespace
