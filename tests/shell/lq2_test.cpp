// The same tree built with the other record: its own file names and notice.
#include "program_fixture.h"
#include "records/episode.h"
#include "shell/notice.h"

namespace {

TEST_F(ProgramTest, Lq2NamesItsOwnLibraries) {
  // The three values are libraries, wordLibrary and title; song and level keep their default of
  // true. So lq2.1 is missing and the message stands until the Return at 5 s.
  writeEpisodeData(directory, "lq2", {false, false, true});
  host.pressAt(5.0, "Return");
  ASSERT_EQ(run({}), 0);
  EXPECT_EQ(output, "Cannot find lq2.1 in " + directory +
                        "\nCannot find the library file.  Please re-install program.lq2.1lq2.2\nPress any key\n" +
                        noticeForTerminal(episode().notice, false));
}

TEST_F(ProgramTest, Lq2FadesInItsOwnTitleAndShowsItsOwnNotice) {
  writeEpisodeData(directory, "lq2");
  writeEpisodeData(directory, "lq3");  // never read
  host.pressAt(2.0, "Q");
  ASSERT_EQ(run({}), 0);
  EXPECT_GE(firstShowing(0, kTitleColour), 0);
  EXPECT_GE(firstShowing(0, kSplashColour[0]), 0);
  EXPECT_NE(output.find("Episode 2: Into the Caves"), std::string::npos);
  EXPECT_NE(output.find("Episode 3"), std::string::npos);  // where to find the other
  EXPECT_LT(output.find("Episode 2"), output.find("Episode 3"));
}

TEST_F(ProgramTest, Lq2WithoutADisplayShowsItsOwnCommand) {
  host.display = false;
  // run() passes "lq3" as the program's name in every build, so the LQ2 in this text has to come
  // from the episode's own record.
  EXPECT_EQ(run({}), 255);
  EXPECT_NE(output.find("    LQ2 E   <enter>\n"), std::string::npos);
}

}  // namespace
