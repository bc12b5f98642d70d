// The sprites the program cuts from the built sheets: each rectangle holds a
// figure on the colour of its top-left pixel, which the mask takes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture_source.h"
#include "screen_source.h"
#include "text_source.h"

namespace {

struct Cut {
  const char* sheet;
  int x1, y1, x2, y2;
};

// Where start-up and the figure choice cut their sprites.
const std::vector<Cut> kCuts = {
    // the courier, large sprites 0-11
    {"zibby1.lq.sheet", 0, 0, 47, 71},
    {"zibby1.lq.sheet", 48, 0, 103, 63},
    {"zibby1.lq.sheet", 104, 0, 151, 63},
    {"zibby1.lq.sheet", 160, 0, 207, 63},
    {"zibby1.lq.sheet", 208, 0, 263, 63},
    {"zibby1.lq.sheet", 0, 80, 55, 143},
    {"zibby1.lq.sheet", 64, 72, 127, 135},
    {"zibby1.lq.sheet", 128, 72, 191, 135},
    {"zibby1.lq.sheet", 192, 72, 279, 135},
    {"zibby2.lq.sheet", 0, 0, 87, 63},
    {"zibby2.lq.sheet", 88, 0, 175, 63},
    {"zibby2.lq.sheet", 184, 0, 255, 79},
    // the slime pours, the puddle and the miss image
    {"zibby2.lq.sheet", 0, 80, 31, 119},
    {"zibby2.lq.sheet", 32, 80, 63, 119},
    {"zibby2.lq.sheet", 64, 80, 95, 135},
    {"zibby2.lq.sheet", 96, 80, 127, 151},
    {"zibby2.lq.sheet", 128, 80, 159, 159},
    {"zibby2.lq.sheet", 160, 80, 191, 167},
    {"zibby2.lq.sheet", 192, 80, 223, 167},
    {"zibby2.lq.sheet", 224, 80, 255, 103},
    {"zibby2.lq.sheet", 256, 80, 295, 119},
    // the faller
    {"zibby2.lq.sheet", 304, 16, 319, 39},
    {"zibby2.lq.sheet", 304, 0, 319, 15},
    {"zibby2.lq.sheet", 288, 0, 303, 15},
    // the lifter coming down, and going up with either figure
    {"static.lq.sheet", 208, 72, 271, 135},
    {"chars.lq.sheet", 0, 128, 71, 199},
    {"chars.lq.sheet", 72, 128, 143, 199},
};

int figurePixels(const tools::IndexedPicture& page, const Cut& cut) {
  int figure = 0;
  for (int y = cut.y1; y <= cut.y2; ++y)
    for (int x = cut.x1; x <= cut.x2; ++x) figure += page.at(x, y) != page.at(cut.x1, cut.y1);
  return figure;
}

TEST(SpriteCuts, HoldAFigureOnTheMaskColour) {
  for (const char* episode : {"lq3", "lq2"}) {
    for (const Cut& cut : kCuts) {
      const tools::IndexedPicture page =
          tools::loadPicture(std::string(LQ_CONTENT_DIR) + "/" + episode + "/main/" + cut.sheet);
      const std::string where =
          std::string(episode) + " " + cut.sheet + " (" + std::to_string(cut.x1) + "," + std::to_string(cut.y1) + ")";
      EXPECT_EQ(page.at(cut.x1, cut.y1), 3) << where;
      EXPECT_GT(figurePixels(page, cut), (cut.x2 - cut.x1 + 1) * (cut.y2 - cut.y1 + 1) / 10) << where;
    }
  }
}

// A drawn sprite on the mask colour 3 must not use colour 3 in its figure,
// or the mask would punch a hole there: drawn again on another ground, every
// pixel of colour 3 must change.
TEST(DrawnSprites, LeaveTheMaskColourToTheirBackground) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LQ_CONTENT_DIR) + "/lq3/main/parts")) {
    if (entry.path().extension() != ".screen") continue;
    const std::string text = tools::readWholeFile(entry.path().string());
    const std::size_t ground = text.find("\nbackground 3\n");
    if (ground == std::string::npos) continue;
    std::string other = text;
    other.replace(ground, 14, "\nbackground 5\n");
    const tools::IndexedPicture sprite = tools::parseScreen(entry.path().string(), text);
    const tools::IndexedPicture moved = tools::parseScreen(entry.path().string(), other);
    int holes = 0;
    for (std::size_t i = 0; i < sprite.pixels.size(); ++i) holes += sprite.pixels[i] == 3 && moved.pixels[i] == 3;
    EXPECT_EQ(holes, 0) << entry.path().filename();
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// The places the program writes on the status bar and the slots it empties.
TEST(StatusFrame, HasItsPlacesInTheColoursTheProgramWritesOn) {
  for (const char* episode : {"lq3", "lq2"}) {
    const std::string main = std::string(LQ_CONTENT_DIR) + "/" + episode + "/main/";
    const tools::IndexedPicture page = tools::loadPicture(main + "static.lq.sheet");
    for (int y = 4; y <= 14; ++y)
      for (int x = 60; x <= 126; ++x) ASSERT_EQ(page.at(x, y), 3) << episode << " word place " << x << "," << y;
    for (int y = 18; y <= 28; ++y)
      for (int x = 60; x <= 126; ++x) ASSERT_EQ(page.at(x, y), 3) << episode << " score place " << x << "," << y;
    const tools::IndexedPicture slots = tools::loadPicture(main + "key.lq.screen");
    ASSERT_EQ(slots.width, 161);
    ASSERT_EQ(slots.height, 23);
    // The empty slots on the bar look just like the picture that empties them.
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 161; ++x)
        ASSERT_EQ(page.at(144 + x, 5 + y), slots.at(x, y)) << episode << " " << x << "," << y;
  }
}

// The sound panel is put together from two strips of the word list; its
// lines and cursor are written in black and red on white.
TEST(HelpPage, LeavesTheSoundPanelPlainWhereItsLinesGo) {
  for (const char* episode : {"lq3", "lq2"}) {
    const tools::IndexedPicture page =
        tools::loadPicture(std::string(LQ_CONTENT_DIR) + "/" + episode + "/main/help.lq.screen");
    for (int y = 10; y <= 60; ++y)
      for (int x = 8; x <= 120; ++x) {
        const int pageY = y < 40 ? y : 152 + (y - 40);
        ASSERT_EQ(page.at(192 + x, pageY), 15) << episode << " panel " << x << "," << y;
      }
  }
}

// The menu's thirteen lines are written black on white; the two titles lie
// where start-up cuts them, on the part it paints white afterwards.
TEST(MenuPage, HasWhiteForTheLinesAndBothTitles) {
  for (const char* episode : {"lq3", "lq2"}) {
    const tools::IndexedPicture page =
        tools::loadPicture(std::string(LQ_CONTENT_DIR) + "/" + episode + "/main/menu.lq.screen");
    for (int y = 28; y <= 169; ++y)
      for (int x = 6; x <= 191; ++x) {
        if (x >= 20 && x <= 175 && y >= 94 && y <= 152) continue;
        ASSERT_EQ(page.at(x, y), 15) << episode << " " << x << "," << y;
      }
    for (const Cut& title : {Cut{"", 26, 94, 171, 119}, Cut{"", 26, 127, 171, 152}})
      EXPECT_GT(figurePixels(page, title), 0) << episode << " title at y " << title.y1;
  }
}

}  // namespace
