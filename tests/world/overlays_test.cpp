// The quit prompt, the key help and the word list, over the frame on screen.
#include "world/overlays.h"

#include <string>
#include <vector>

#include "kits/graphics/graphics.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/render_state.h"
#include "sequences_fixture.h"

namespace {

constexpr int kFrameColour = 1;  // the frame of play on screen
constexpr int kHelpColour = 14, kWordListColour = 9;

class OverlayTest : public SequenceTest {
 protected:
  void SetUp() override {
    SequenceTest::SetUp();
    gfx::clearPage(kFrameColour, 0);
    gfx::clearPage(kFrameColour, 1);
    gfx::showPage(1);
    drawnPage = 1;
    gfx::setActivePage(1);
    gfx::clearPage(kWordListColour, 6);
    gfx::setActivePage(6);
    gfx::setFillStyle(gfx::kSolid, kHelpColour);
    gfx::drawRect(0, 0, 167, 175, gfx::kFill);
    gfx::setActivePage(1);
  }
};

TEST_F(OverlayTest, QuitPromptAnswersQOrEsc) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    int16_t answer;
  } cases[] = {
      {"Esc returns to the game", {"Escape"}, 0},
      {"Q quits", {"Q"}, 1},
      {"other keys do nothing", {"A", "Return", "Space", "F1", "Q"}, 1},
      {"other keys, then Esc", {"W", "S", "Escape"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ActionFlags.quit = 1;  // the Q that opened the prompt is no answer
    type(c.keys);
    EXPECT_EQ(quitPrompt(), c.answer);
    EXPECT_EQ(ActionFlags.quit, 0);
    EXPECT_EQ(ActionFlags.escape, 0);
    keepScreen(c.answer ? "quit" : "return");
    // The box stays on the page on screen; the frame around it is untouched.
    EXPECT_EQ(pixel(1, 60, 58), 0) << "outline";
    EXPECT_EQ(pixel(1, 256, 84), 0) << "outline";
    EXPECT_EQ(pixel(1, 61, 59), 11) << "inside";
    EXPECT_TRUE(anyPixel(1, 88, 62, 88 + 8 * 17 - 1, 69, 0)) << "Press 'Q' to quit";
    EXPECT_TRUE(anyPixel(1, 64, 72, 64 + 8 * 23 - 1, 79, 0)) << "'ESC' to return to game";
    EXPECT_EQ(pixel(1, 59, 58), kFrameColour);
    EXPECT_EQ(pixel(1, 257, 85), kFrameColour);
    settle();
  }
}

TEST_F(OverlayTest, HelpAndWordsCloseOnAnyPressAndLeaveItsFlag) {
  using Field = uint16_t ActionFlagSet::*;
  struct Overlay {
    const char* name;
    void (*open)();
    Field flag;
    int x1, y1, x2, y2;  // where its picture lands
    int colour;
  };
  const Overlay help{"help", helpOverlay, &ActionFlagSet::help, 72, 16, 239, 191, kHelpColour};
  const Overlay words{"words", wordsOverlay, &ActionFlagSet::words, 192, 0, 319, 191, kWordListColour};
  const struct {
    const Overlay& overlay;
    std::string key;
    Field leftSet;  // the key's own latched flag, for the game loop; null for none
  } cases[] = {
      {help, "W", &ActionFlagSet::words}, {help, "Q", &ActionFlagSet::quit},   {help, "A", nullptr},
      {words, "H", &ActionFlagSet::help}, {words, "S", &ActionFlagSet::sound}, {words, "Return", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.overlay.name) + " closed by " + c.key);
    resetActionFlags();
    gfx::clearPage(kFrameColour, 1);
    ActionFlags.*c.overlay.flag = 1;
    pc::pushKey("Left", false);  // a release alone does not close it
    type({c.key});
    c.overlay.open();
    EXPECT_EQ(ActionFlags.*c.overlay.flag, 0) << "its own flag is consumed";
    if (c.leftSet) {
      EXPECT_EQ(ActionFlags.*c.leftSet, 1) << "the closing key is still seen by the game loop";
    }
    keepScreen(std::string(c.overlay.name) + "_" + c.key);
    EXPECT_EQ(pixel(1, c.overlay.x1, c.overlay.y1), c.overlay.colour);
    EXPECT_EQ(pixel(1, c.overlay.x2, c.overlay.y2), c.overlay.colour);
    EXPECT_EQ(pixel(1, c.overlay.x1 - 1, c.overlay.y1), kFrameColour);
    if (c.overlay.y2 < 199) {
      EXPECT_EQ(pixel(1, c.overlay.x1, c.overlay.y2 + 1), kFrameColour);
    }
    settle();
  }
}

}  // namespace
