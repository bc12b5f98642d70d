// The screens of both episodes: every picture the program shows is there, at
// the size it is drawn at, with room for what the program writes on it. The
// menu picture stops above row 192 of its page: start-up writes the demo
// label there before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture_source.h"

namespace {

// The source in the episode's folder that builds the member or file `name`.
std::string sourceOf(const std::string& episode, const std::string& folder, const std::string& name) {
  for (const char* extension : {".screen", ".sheet", ".png", ".txt", ".pcx"}) {
    const std::string path = std::string(LQ_CONTENT_DIR) + "/" + episode + "/" + folder + "/" + name + extension;
    if (std::filesystem::exists(path)) return path;
  }
  return "";
}

struct Screen {
  std::string folder, name;  // the name with "EP" for the episode
  int width, height;
};

std::string named(std::string name, const std::string& episode) {
  if (name.starts_with("EP")) name.replace(0, 2, episode);
  return name;
}

const std::vector<Screen> kShared = {
    {"files", "EP.7", 320, 200},   {"main", "EP.20", 200, 140}, {"main", "EP.21", 320, 200},
    {"main", "EP.22", 256, 176},   {"main", "EP.23", 200, 140}, {"main", "EP.24", 320, 200},
    {"main", "EP.25", 166, 110},   {"main", "EP.26", 166, 110}, {"main", "EP.30", 320, 200},
    {"main", "EP.31", 320, 200},   {"main", "EP.32", 320, 200}, {"main", "EP.33", 320, 200},
    {"main", "EP.34", 320, 200},   {"main", "EP.10", 320, 200}, {"main", "help.lq", 320, 200},
    {"main", "menu.lq", 320, 192}, {"main", "key.lq", 161, 23}, {"main", "drop1.lq", 320, 200},
};

void expectScreens(const std::string& episode, const std::vector<Screen>& screens) {
  for (const Screen& screen : screens) {
    const std::string name = named(screen.name, episode);
    const std::string source = sourceOf(episode, screen.folder, name);
    ASSERT_FALSE(source.empty()) << episode << ": no source for " << name;
    const tools::IndexedPicture picture = tools::loadPicture(source);
    EXPECT_EQ(picture.width, screen.width) << name;
    EXPECT_EQ(picture.height, screen.height) << name;
  }
}

TEST(Screens, EveryEpisodeHasItsPicturesAtTheirSizes) {
  expectScreens("lq3", kShared);
  expectScreens("lq2", kShared);
  // The endings differ: three story pages after lq3's closing picture, one after lq2's.
  expectScreens("lq3",
                {{"main", "fstory1.lq", 320, 200}, {"main", "fstory2.lq", 320, 200}, {"main", "fstory3.lq", 320, 200}});
  expectScreens("lq2", {{"main", "lq2.11", 320, 200}});
}

void expectFilled(const tools::IndexedPicture& picture, int x1, int y1, int x2, int y2, int colour,
                  const std::string& what) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) ASSERT_EQ(picture.at(x, y), colour) << what << " at " << x << "," << y;
}

TEST(Screens, LeavePlainPlacesWhereTheProgramWrites) {
  for (const std::string episode : {"lq3", "lq2"}) {
    // The name is typed at (48,126), eight letters white on cyan.
    const tools::IndexedPicture entry = tools::loadPicture(sourceOf(episode, "main", episode + ".24"));
    expectFilled(entry, 48, 126, 111, 133, 3, episode + " name field");
    // Shown at (16,44): the score centred on x 103 at y 98, the level at y 132, white on cyan.
    const tools::IndexedPicture back = tools::loadPicture(sourceOf(episode, "main", episode + ".26"));
    expectFilled(back, 87 - 40, 54, 87 + 40, 61, 3, episode + " score place");
    expectFilled(back, 87 - 16, 88, 87 + 16, 95, 3, episode + " level place");
    // The two boxes the choice frames, each with a figure inside.
    const tools::IndexedPicture choice = tools::loadPicture(sourceOf(episode, "main", episode + ".25"));
    for (int left : {25, 107}) {
      int ink = 0;
      for (int y = 47; y <= 82; ++y)
        for (int x = left + 3; x <= left + 30; ++x) ink += choice.at(x, y) != choice.at(left + 3, 47);
      EXPECT_GT(ink, 200) << episode << " figure box at " << left;
    }
  }
}

// A panel: lettering on a plain inside, a ring of one colour around it under
// its outer edge. Lettering that runs into the ring is cut off where it meets
// the ring's colour (a descender of dark grey on black is lost).
struct Panel {
  std::string name;              // with "EP" for the episode
  int left, top, right, bottom;  // the ring's outer corners
  int ring;                      // the ring's width
  int colour;                    // the ring's colour
};

const std::vector<Panel> kPanels = {
    {"EP.24", 18, 46, 181, 153, 2, 0},  // the name entry, around the hint under the field
    {"EP.25", 2, 2, 163, 107, 2, 1},    // the figure choice
    {"EP.26", 2, 2, 163, 107, 2, 1},    // welcome back
    {"EP.22", 2, 2, 253, 173, 4, 1},    // the credits, its last line near the bottom
    {"EP.23", 2, 2, 197, 137, 2, 0},    // get ready
};

TEST(Screens, KeepTheirLetteringInsideThePanelRing) {
  for (const std::string episode : {"lq3", "lq2"})
    for (const Panel& panel : kPanels) {
      const std::string name = named(panel.name, episode);
      const tools::IndexedPicture picture = tools::loadPicture(sourceOf(episode, "main", name));
      const int r = panel.ring - 1;
      expectFilled(picture, panel.left, panel.top, panel.right, panel.top + r, panel.colour, name + " top");
      expectFilled(picture, panel.left, panel.bottom - r, panel.right, panel.bottom, panel.colour, name + " bottom");
      expectFilled(picture, panel.left, panel.top, panel.left + r, panel.bottom, panel.colour, name + " left");
      expectFilled(picture, panel.right - r, panel.top, panel.right, panel.bottom, panel.colour, name + " right");
    }
}

}  // namespace
