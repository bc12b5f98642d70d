// Every overlay draws on the page on screen whatever the drawing state a
// level start or the refill key left: the active page at the static sheet
// (the slime meter) or at the background (the secret word on Hard), the
// page drawn last not yet shown. The pages under it stay as they were (the
// static sheet's question mark above all) and the active page comes back.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "kits/graphics/graphics.h"
#include "platform/display.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "sequences_fixture.h"
#include "world/overlays.h"

namespace {

constexpr int kShown = 1;
constexpr int kHelpColour = 14, kWordListColour = 9, kPanelColour = 13;

struct Overlay {
  const char* name;
  void (*open)();
  std::vector<std::string> closingKeys;
  int x, y;  // a pixel it draws
  int colour;
};

void openQuitPrompt() { quitPrompt(); }

const Overlay kOverlays[] = {
    {"quit_prompt", openQuitPrompt, {"Escape"}, 60, 58, 0},
    {"words", wordsOverlay, {"A"}, 192, 0, kWordListColour},
    {"sound_menu", soundMenu, {"Escape"}, 100, 60, kPanelColour},
    {"help", helpOverlay, {"A"}, 72, 16, kHelpColour},
};

// What the play left behind when the key came.
struct Moment {
  const char* name;
  int activePage;
  int16_t drawnPage;
};

const Moment kMoments[] = {
    {"after_a_level_start", page::kStaticSheet, page::kDisplayA},         // loadLevel's drawnPage, page 1 still shown
    {"after_a_level_start_on_hard", page::kBackground, page::kDisplayA},  // the secret word hidden on page 2
    {"after_the_refill_key", page::kStaticSheet, page::kDisplayB},        // the meter drawn, the frame shown
};

std::vector<uint8_t> pageCopy(int page) {
  const auto& pixels = pc::display().pages[page];
  return std::vector<uint8_t>(pixels.begin(), pixels.end());
}

class OverlayPage : public SequenceTest, public testing::WithParamInterface<std::tuple<Overlay, Moment>> {
 protected:
  void SetUp() override {
    SequenceTest::SetUp();
    for (int page = 0; page < 8; ++page) gfx::clearPage(page == kShown ? 1 : 2 + page, page);
    gfx::setActivePage(page::kHelpPicture);
    gfx::clearPage(kWordListColour, page::kHelpPicture);
    gfx::setFillStyle(gfx::kSolid, kHelpColour);
    gfx::drawRect(0, 0, 167, 175, gfx::kFill);
    gfx::setActivePage(page::kStaticSheet);  // the question mark on the static sheet
    gfx::setFillStyle(gfx::kSolid, 15);
    gfx::drawRect(208, 40, 231, 63, gfx::kFill);
    gfx::createBuffer(residentBuffers.soundPanel, 128, 80);
    gfx::clearBuffer(residentBuffers.soundPanel, kPanelColour);
    gfx::showPage(kShown);
  }
};

TEST_P(OverlayPage, DrawsOnTheShownPageAndLeavesTheOthersAlone) {
  const auto& [overlay, moment] = GetParam();
  drawnPage = moment.drawnPage;
  gfx::setActivePage(moment.activePage);
  std::vector<std::vector<uint8_t>> before;
  for (int page = 0; page < 8; ++page) before.push_back(pageCopy(page));

  type(overlay.closingKeys);
  overlay.open();
  EXPECT_EQ(pixel(kShown, overlay.x, overlay.y), overlay.colour) << "on the page on screen";
  for (int page = 0; page < 8; ++page)
    if (page != kShown) {
      EXPECT_EQ(pageCopy(page), before[page]) << "page " << page;
    }
  EXPECT_EQ(gfx::activePage(), moment.activePage);
  settle();
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayPage,
                         testing::Combine(testing::ValuesIn(kOverlays), testing::ValuesIn(kMoments)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
