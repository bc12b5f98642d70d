/*
 * Powers on a CaptureHost, hands readCommandLine the words a user types and checks the globals it
 * sets: the save directory, the debug and EGA switches and the text colours found at the start.
 * Those globals outlive a test, so powerOn comes before the first reading in each. The last test
 * needs no host: it takes a level number from a demo file's name.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/capture_host.h"
#include "platform/bios.h"
#include "shell/demo_session.h"
#include "shell/entry.h"

namespace {

struct Case {
  std::vector<std::string> words;  // after the program name
  const char* saveDir;
  int debugMode;
  int forceEga;
};

TEST(CommandLine, Cases) {
  // The first word may be debug, a word beginning with e, or a drive path; the second counts only
  // as an e word, and a third is ignored. The colon must come second: E: is a directory, save: is
  // nothing.
  const Case cases[] = {
      {{}, "", 0, 0},
      {{"debug"}, "", 1, 0},
      {{"DeBuG"}, "", 1, 0},
      {{"debugger"}, "", 0, 0},
      {{"e"}, "", 0, 1},
      {{"Ega"}, "", 0, 1},
      {{"E:"}, "E:\\", 0, 0},
      {{"a:\\save"}, "a:\\save\\", 0, 0},
      {{"c:/home/ann/saves"}, "c:/home/ann/saves\\", 0, 0},
      {{"a:\\save", "e"}, "a:\\save\\", 0, 1},
      {{"a:\\save", "EGA"}, "a:\\save\\", 0, 1},
      {{"a:\\save", "debug"}, "a:\\save\\", 0, 0},
      {{"save:"}, "", 0, 0},
      {{"\\save"}, "", 0, 0},
      {{"debug", "e"}, "", 1, 1},
      {{"x", "Easy"}, "", 0, 1},
      {{"x", "y", "e"}, "", 0, 0},
  };
  CaptureHost host;
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"lq3"};
    arguments.insert(arguments.end(), c.words.begin(), c.words.end());
    std::string trace;
    for (const std::string& w : c.words) trace += "[" + w + "]";
    SCOPED_TRACE(trace);
    powerOn(host);
    std::string error;
    ASSERT_TRUE(readCommandLine(arguments, error)) << error;
    EXPECT_STREQ(saveDir, c.saveDir);
    EXPECT_EQ(debugMode, c.debugMode);
    EXPECT_EQ(forceEga, c.forceEga);
  }
}

TEST(CommandLine, KeepsTheColoursUnderTheCursor) {
  CaptureHost host;
  powerOn(host);
  pc::biosSetTextAttribute(0x1E);
  pc::biosWriteCharacter('x');
  pc::biosSetCursor(0, 0);
  std::string error;
  ASSERT_TRUE(readCommandLine({"lq3"}, error));
  EXPECT_EQ(startTextAttribute, 0x1E);
}

TEST(CommandLine, RefusesASaveDirectoryTooLongForThePlayerFiles) {
  CaptureHost host;
  powerOn(host);
  std::string error;
  // The two characters of c: and kSaveDirMax - 3 letters leave room for just the backslash, so one
  // more d is refused.
  std::string longest = "c:" + std::string(kSaveDirMax - 3, 'd');  // with its backslash: 111
  ASSERT_TRUE(readCommandLine({"lq3", longest}, error)) << error;
  EXPECT_EQ(std::string(saveDir), longest + "\\");
  EXPECT_FALSE(readCommandLine({"lq3", longest + "d"}, error));
  EXPECT_NE(error.find("too long"), std::string::npos);
  // The refused reading leaves no directory, not even the one accepted before it.
  EXPECT_STREQ(saveDir, "");
}

}  // namespace

TEST(DemoFileName, GivesTheLevelOfTheDemoFilesName) {
  struct Case {
    const char* file;
    int level;
  };
  // Only a number from 0 to 19 at the very end counts: in lq3.d6/other the .d6 belongs to a
  // folder.
  for (const Case& c : std::vector<Case>{{"lq3.d6", 6},
                                         {"/home/ann/demos/lq2.d19", 19},
                                         {"mine.d0", 0},
                                         {"lq3.d20", -1},
                                         {"lq3.d123", -1},
                                         {"lq3.dx", -1},
                                         {"lq3.d", -1},
                                         {"demo", -1},
                                         {"lq3.d6/other", -1}}) {
    EXPECT_EQ(levelOfDemoName(c.file), c.level) << c.file;
  }
}
