// A game played for a minute leaves state everywhere: the one reset of
// everything must give every test what a fresh process has.
#include "kits/graphics/graphics_state.h"
#include "platform/display.h"
#include "platform/inspect.h"
#include "program_fixture.h"
#include "records/random_numbers.h"
#include "shell/entry.h"

namespace {

struct Fresh {
  std::string dump;
  std::vector<int> randoms;
  gfx::GraphicsState graphics;
  uint8_t videoMode;
};

Fresh look() {
  Fresh now{pc::inspectJson(), {}, gfx::graphicsState(), pc::display().videoMode};
  // Four draws compare the generator's state without reading it. They also move it on, so whoever
  // calls look() must reset before relying on a fresh generator.
  for (int i = 0; i < 4; ++i) now.randoms.push_back(randomValue());
  return now;
}

TEST_F(ProgramTest, ResettingEverythingAfterAGameGivesWhatAFreshProcessHas) {
  // Starts from a reset too, so that the reference does not depend on what SetUp left behind.
  resetEverything();
  const Fresh fresh = look();
  resetEverything();

  writeEpisodeData(directory, "lq3");
  newPlayerAt(35.0);
  quitAt(60.0);
  ASSERT_EQ(run({}), 0);
  // Without this guard a run that did nothing would let the comparisons below pass and prove
  // nothing about the reset.
  ASSERT_NE(pc::inspectJson(), fresh.dump) << "the game changed nothing the dump shows";

  resetEverything();
  const Fresh again = look();
  EXPECT_EQ(again.dump, fresh.dump);
  EXPECT_EQ(again.randoms, fresh.randoms) << "the random generator";
  EXPECT_EQ(again.videoMode, fresh.videoMode);
  const gfx::GraphicsState& a = again.graphics;
  const gfx::GraphicsState& f = fresh.graphics;
  EXPECT_EQ(a.activePage, f.activePage);
  EXPECT_EQ(a.colour, f.colour);
  EXPECT_EQ(a.fillColour, f.fillColour);
  EXPECT_EQ(a.drawBuffer, f.drawBuffer);
  EXPECT_EQ(a.workBuffer, f.workBuffer) << "the graphics kit";
}

}  // namespace
