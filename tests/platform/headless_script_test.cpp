/*
 * Checks the parser of the host script, the text that says which key, pad, file or close event
 * happens at which tick, and the conversion between script ticks and PIT clocks. A parse fills a
 * list of events or an error text, and the tests compare these field by field. Refused input must
 * leave the list empty; accepted input comes out in order of time, not of its lines. The tests
 * share no state.
 */
#include <gtest/gtest.h>

#include "platform/headless/host_script.h"

namespace {

TEST(HeadlessScript, BadLinesAreRefusedNamingTheLine) {
  struct Case {
    std::string line;
    std::string error;
  };
  for (const Case& c : {
           Case{"press Space", "script line 2: expected \"at TICK COMMAND\": press Space"},
           Case{"at ten tap Q", "script line 2: bad tick 'ten': at ten tap Q"},
           Case{"at -4 tap Q", "script line 2: bad tick '-4': at -4 tap Q"},
           Case{"at 5x tap Q", "script line 2: bad tick '5x': at 5x tap Q"},
           Case{"at 99999999999999 close", "script line 2: tick 99999999999999 is too large: at 99999999999999 close"},
           Case{"at 40", "script line 2: expected a command after the tick: at 40"},
           Case{"at 40 jump", "script line 2: unknown command 'jump': at 40 jump"},
           Case{"at 40 press", "script line 2: 'press' needs a key name: at 40 press"},
           Case{"at 40 tap Rigth", "script line 2: unknown key 'Rigth': at 40 tap Rigth"},
           Case{"at 40 shot", "script line 2: 'shot' needs a file name: at 40 shot"},
           Case{"at 40 close now", "script line 2: 'close' takes nothing after it: at 40 close now"},
           Case{"at 40 type Hi!",
                "script line 2: cannot type '!' (letters, digits, space and unshifted marks only): at 40 type Hi!"},
           Case{"at 40 pad", "script line 2: 'pad' needs X and Y from -1 to 1, or 'off': at 40 pad"},
           Case{"at 40 pad 0.5", "script line 2: 'pad' needs X and Y from -1 to 1, or 'off': at 40 pad 0.5"},
           Case{"at 40 pad 1.5 0", "script line 2: 'pad' needs X and Y from -1 to 1, or 'off': at 40 pad 1.5 0"},
           Case{"at 40 pad 0 right", "script line 2: 'pad' needs X and Y from -1 to 1, or 'off': at 40 pad 0 right"},
           Case{"at 40 pad 0 0 3", "script line 2: unknown pad button '3' (1 or 2): at 40 pad 0 0 3"},
           Case{"at 9 tap Q", "script line 2: tick 9 comes before tick 10 of line 1: at 9 tap Q"},
           // What the line quotes cannot drive the terminal, and its characters stay whole.
           Case{std::string("at 40 tap A\0B", 13), "script line 2: unknown key 'A\\x00B': at 40 tap A\\x00B"},
           Case{"at 40 tap \x1b[2J", "script line 2: unknown key '\\x1B[2J': at 40 tap \\x1B[2J"},
           Case{"at 40 type na\xC3\xAFve",
                "script line 2: cannot type '\xC3\xAF' (letters, digits, space and unshifted "
                "marks only): at 40 type na\xC3\xAFve"},
           Case{"at 40 type a\xC3",
                "script line 2: cannot type '\\xC3' (letters, digits, space and unshifted "
                "marks only): at 40 type a\\xC3"},
       }) {
    std::vector<pc::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(pc::parseHostScript("at 10 tap Q\n" + c.line + "\n", events, error)) << c.line;
    EXPECT_EQ(error, c.error);
    // One bad line voids the whole script: the events of the good first line must not come back
    // either.
    EXPECT_TRUE(events.empty());
  }
}

TEST(HeadlessScript, CommandsBecomeTimedEvents) {
  std::vector<pc::ScriptEvent> events;
  std::string error;
  // Comment and blank lines count toward the line numbers. Spaces around a line and a carriage
  // return are dropped, key names match in either case, a file name may hold spaces, and the last
  // line needs no line end.
  ASSERT_TRUE(
      pc::parseHostScript("# a comment\n"
                          "\n"
                          "at 10 type ab\n"
                          "  at 11 press Left Ctrl  \r\n"
                          "at 12 shot shots/first one.png\n"
                          "at 12 release left ctrl\n"
                          "at 20 dump state.json\n"
                          "at 30 close",
                          events, error))
      << error;
  using Kind = pc::ScriptEvent::Kind;
  struct Expected {
    int64_t tick;
    Kind kind;
    const char* what;  // key name or file
    int line;
  };
  std::vector<Expected> expected = {{10, Kind::press, "A", 3},
                                    {11, Kind::release, "A", 3},
                                    {11, Kind::press, "Left Ctrl", 4},
                                    {12, Kind::press, "B", 3},
                                    {12, Kind::shot, "shots/first one.png", 5},
                                    {12, Kind::release, "Left Ctrl", 6},
                                    {13, Kind::release, "B", 3},
                                    {20, Kind::dump, "state.json", 7},
                                    {30, Kind::close, "", 8}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].tick, expected[i].tick) << i;
    EXPECT_EQ(events[i].kind, expected[i].kind) << i;
    // For an event without a key the pointer is null and the file name is compared instead, which
    // is empty for close.
    EXPECT_EQ(events[i].key ? events[i].key->name : events[i].file, std::string(expected[i].what)) << i;
    EXPECT_EQ(events[i].line, expected[i].line) << i;
  }
  EXPECT_EQ(pc::scriptTickTime(96), 1193182u);  // a script second is a PIT second
}

TEST(HeadlessScript, PadLinesPlugMoveAndUnplugTheGamepad) {
  std::vector<pc::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(pc::parseHostScript("at 5 pad 0 0\nat 6 pad -1 0.25 2\nat 7 pad 1 -1 1 2\nat 8 pad off\n", events, error))
      << error;
  struct Expected {
    bool connected;
    double x, y;
    int buttons;
  };
  // The buttons are bits, 1 for button 1 and 2 for button 2, so "1 2" gives 3. After "off" the
  // position and buttons are expected to be zero.
  const std::vector<Expected> expected = {{true, 0, 0, 0}, {true, -1, 0.25, 2}, {true, 1, -1, 3}, {false, 0, 0, 0}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, pc::ScriptEvent::Kind::pad);
    EXPECT_EQ(events[i].tick, static_cast<int64_t>(5 + i));
    EXPECT_EQ(events[i].pad.connected, expected[i].connected);
    EXPECT_EQ(events[i].pad.x, expected[i].x);
    EXPECT_EQ(events[i].pad.y, expected[i].y);
    EXPECT_EQ(events[i].pad.buttons, expected[i].buttons);
  }
}

// A trace names the tick a frame ran in: a tick's own start time, rounded
// down to a whole PIT clock, belongs to it, the clock before to the tick before.
TEST(HostScript, EveryMachineTimeFallsInOneTick) {
  // Tick 1 starts at 1193182 / 96 = 12428.98 clocks, cut to 12428. Going back, 12428 * 96 /
  // 1193182 is just under 1, so plain truncation would give tick 0. Tick 96 falls on a whole
  // clock, and the last value exceeds 32 bits once turned into clocks. Tick 0 is left out because
  // no clock comes before its start.
  for (int64_t tick : {int64_t{1}, int64_t{2}, int64_t{95}, int64_t{96}, int64_t{1975}, int64_t{1'000'000'007}}) {
    EXPECT_EQ(pc::scriptTickAt(pc::scriptTickTime(tick)), tick) << tick;
    EXPECT_EQ(pc::scriptTickAt(pc::scriptTickTime(tick) - 1), tick - 1) << tick;
    EXPECT_EQ(pc::scriptTickAt(pc::scriptTickTime(tick + 1) - 1), tick) << tick;
  }
}

}  // namespace
