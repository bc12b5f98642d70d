// Reading a trace back into whole frames, and the report of where two
// traces part.
#include "support/trace_file.h"

#include <gtest/gtest.h>

namespace {

using lqtest::TraceFrame;

// Three frames: the first holds everything, the later ones what changed.
const char* const kReference =
    "frame 1 tick 100 heroCol=4 score=0 word=\"a cat\" gone=1\n"
    "frame 2 tick 108 heroCol=5 -gone\n"
    "frame 3 tick 116 score=20 word=\"say \\\"hi\\\"\"\n";

// For texts that should parse: a failure is recorded with its reason, but the test goes on with
// the frames read so far.
std::vector<TraceFrame> read(const std::string& text) {
  std::vector<TraceFrame> frames;
  std::string error;
  EXPECT_TRUE(lqtest::readTrace(text, frames, error)) << error;
  return frames;
}

TEST(TraceFile, EachFrameHoldsTheWholeState) {
  const std::vector<TraceFrame> frames = read(kReference);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].tick, 108);
  // The second line names just heroCol and -gone, so score and word must have been carried over
  // from the first, and gone must have left the map.
  EXPECT_EQ(frames[1].values,
            (std::map<std::string, std::string>{{"heroCol", "5"}, {"score", "0"}, {"word", "\"a cat\""}}));
  // The third line does not mention heroCol; the 5 comes from the second.
  EXPECT_EQ(frames[2].values.at("heroCol"), "5");
  // Both the outer quotes and the backslashes stay in the stored value.
  EXPECT_EQ(frames[2].values.at("word"), "\"say \\\"hi\\\"\"");
}

TEST(TraceFile, ABadLineIsNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Lines and columns count from 1: in the second case the lone b follows 19 characters, hence
  // column 20. The last case does close its quote, but the b directly after it gives the same
  // message as a text left open.
  for (const Case& c : {Case{"frame 1 tick 5 a=1\nframe two tick 6\n", "trace line 2: expected \"frame N tick T\""},
                        Case{"frame 1 tick 5 a=1 b\n", "trace line 1: expected name=value at column 20"},
                        Case{"frame 1 tick 5 a=\"open\n", "trace line 1: an unfinished text for a"},
                        Case{"frame 1 tick 5 a=\"x\"b=2\n", "trace line 1: an unfinished text for a"}}) {
    std::vector<TraceFrame> frames;
    std::string error;
    EXPECT_FALSE(lqtest::readTrace(c.text, frames, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(TraceFile, TheFirstDifferingFrameIsReportedWithBothValues) {
  struct Case {
    const char* name;
    std::string run;
    std::string report;  // empty: the same frames
  };
  // These repeat the first two lines of kReference, so a case built on them differs from the
  // reference only in what it appends.
  const std::string frame1 = "frame 1 tick 100 heroCol=4 score=0 word=\"a cat\" gone=1\n";
  const std::string frame2 = "frame 2 tick 108 heroCol=5 -gone\n";
  // In "a tick and a value that stayed" the run never says -gone, so gone=1 lives on from frame 1.
  // The heading prints the reference's tick, 108, although the run has 109, and the tick comes
  // first in the list because it is compared before the values. Frame 3 of that run still holds
  // gone, but the report ends with frame 2.
  const Case cases[] = {
      {"the same", kReference, ""},
      {"a value later", frame1 + frame2 + "frame 3 tick 116 score=25 word=\"say \\\"hi\\\"\"\n",
       "first difference at frame 3 (tick 116), 1 value:\n  score: expected 20, got 25"},
      {"a tick and a value that stayed",
       frame1 + "frame 2 tick 109 heroCol=5\n" + "frame 3 tick 116 score=20 word=\"say \\\"hi\\\"\"\n",
       "first difference at frame 2 (tick 108), 2 values:\n  tick: expected 108, got 109\n"
       "  gone: expected (none), got 1"},
      {"a name the reference lacks", frame1 + "frame 2 tick 108 heroCol=5 -gone extra=7\n",
       "first difference at frame 2 (tick 108), 1 value:\n  extra: expected (none), got 7"},
      {"the run ends early", frame1 + frame2,
       "the run has 2 frames, the reference 3: the reference goes on with frame 3 (tick 116)"},
      {"the run goes on", std::string(kReference) + "frame 4 tick 124\n",
       "the run has 4 frames, the reference 3: the run goes on with frame 4 (tick 124)"},
  };
  const std::vector<TraceFrame> reference = read(kReference);
  for (const Case& c : cases) EXPECT_EQ(lqtest::firstTraceDifference(reference, read(c.run)), c.report) << c.name;
}

// A change that only adds names to the state: the common names still tell
// the game apart, and a name the run lost is passed over as well.
TEST(TraceFile, TheCommonNamesAloneCanBeCompared) {
  const std::vector<TraceFrame> reference = read(kReference);
  // This run gains extra and never has gone, which the reference holds in frame 1. Both kinds of
  // one-sided name must be passed over with the flag set, and either would end the comparison at
  // frame 1 without it.
  const std::string added =
      "frame 1 tick 100 heroCol=4 score=0 word=\"a cat\" extra=3\n"
      "frame 2 tick 108 heroCol=5 extra=4\n"
      "frame 3 tick 116 score=20 word=\"say \\\"hi\\\"\"\n";
  EXPECT_EQ(lqtest::firstTraceDifference(reference, read(added), true), "");
  EXPECT_NE(lqtest::firstTraceDifference(reference, read(added)), "");
  // Frame 1 differs just by one-sided names and is passed over; heroCol, held by both, must still
  // be caught in frame 2.
  const std::string changed =
      "frame 1 tick 100 heroCol=4 score=0 word=\"a cat\" extra=3\n"
      "frame 2 tick 108 heroCol=6\n"
      "frame 3 tick 116 score=20 word=\"say \\\"hi\\\"\"\n";
  EXPECT_EQ(lqtest::firstTraceDifference(reference, read(changed), true),
            "first difference at frame 2 (tick 108), 1 value:\n  heroCol: expected 5, got 6");
}

TEST(TraceFile, AReportListsAtMostTwentyNames) {
  // Neither text ends in a newline, and the last line must be read all the same.
  std::string first = "frame 1 tick 0", second = "frame 1 tick 0";
  for (int i = 0; i < 25; ++i) {
    // Starting at v10 gives all names two digits, so the map's text order is also the number
    // order: v10 to v34, with v10 to v29 shown and 5 left over.
    first += " v" + std::to_string(i + 10) + "=0";
    second += " v" + std::to_string(i + 10) + "=1";
  }
  const std::string report = lqtest::firstTraceDifference(read(first), read(second));
  // rfind with position 0 can match just at the start of the report, so this checks how it begins.
  // The heading counts all 25 differences, not the 20 listed.
  EXPECT_EQ(report.rfind("first difference at frame 1 (tick 0), 25 values:\n  v10: expected 0, got 1\n", 0), 0u)
      << report;
  EXPECT_NE(report.find("  v29: expected 0, got 1\n  and 5 more"), std::string::npos) << report;
  EXPECT_EQ(report.find("v30"), std::string::npos);
}

}  // namespace
