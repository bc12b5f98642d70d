// The SDL host in a real X window (a virtual X server), photographed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "sdl_pattern.h"

namespace {

struct Photo {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  pc::Rgb at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

bool readPpm(const std::string& path, Photo& photo) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> photo.width >> photo.height >> maxValue;
  in.get();
  if (!in || magic != "P6" || maxValue != 255 || photo.width <= 0 || photo.height <= 0) return false;
  photo.rgb.resize(static_cast<std::size_t>(photo.width) * photo.height * 3);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(photo.rgb.data()), photo.rgb.size()));
}

bool same(pc::Rgb a, pc::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::string describe(pc::Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

struct Probe {
  int x, y;  // from the picture's top-left corner in the window
  pc::Rgb colour;
};

// Runs the helper in a virtual X server and checks its window: 800x600, the
// picture 640x480 in the middle of it, the probes' colours.
void photographAndCheck(const std::string& mode, const std::vector<Probe>& probes) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string shot = "/tmp/lq-sdl-window-" + std::to_string(::getpid()) + ".ppm";
  // No leak check in the helper: the X, D-Bus and OpenGL libraries keep
  // allocations of their own to the end (and unload some before it).
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' ") +
                              SDL_PATTERN_SHOW + " " + shot + " " + mode + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Photo photo;
  const bool read = readPpm(shot, photo);
  std::remove(shot.c_str());
  ASSERT_TRUE(read);

  // The window is where the border colour is.
  const pc::Rgb border = pc::egaColour(kBorderColour);
  int left = photo.width, top = photo.height, right = -1, bottom = -1;
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      if (!same(photo.at(x, y), border)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_EQ(right - left + 1, kWindowWidth);
  ASSERT_EQ(bottom - top + 1, kWindowHeight);

  const int x0 = left + (kWindowWidth - 640) / 2, y0 = top + (kWindowHeight - 480) / 2;
  std::vector<Probe> all = probes;
  for (const Probe edge :
       {Probe{320, -1, border}, Probe{320, 481, border}, Probe{-1, 240, border}, Probe{640, 240, border}})
    all.push_back(edge);
  for (const Probe& probe : all) {
    const pc::Rgb got = photo.at(x0 + probe.x, y0 + probe.y);
    EXPECT_TRUE(same(got, probe.colour)) << mode << " at " << probe.x << "," << probe.y << ": " << describe(got)
                                         << " instead of " << describe(probe.colour);
  }
}

// Twice the size, 200 rows shown as 240.
TEST(SdlWindow, ShowsThePageThroughThePaletteAt4To3) {
  const auto stripe = [](int i) { return pc::egaColour(kStripeColours[i]); };
  const pc::Rgb band = pc::egaColour(kBandColour);
  photographAndCheck("graphics", {{80, 120, stripe(0)},
                                  {240, 120, stripe(1)},
                                  {400, 120, stripe(2)},
                                  {560, 120, stripe(3)},
                                  {1, 1, stripe(0)},
                                  {638, 1, stripe(3)},
                                  {320, 236, stripe(2)},  // the stripes end at row 100, shown at 240
                                  {320, 244, band},
                                  {320, 478, band}});
}

// A change of a few rows, drawn only there: the patch, and the rest of the
// same rows and the rows round it as they were.
TEST(SdlWindow, DrawsAChangeOfAFewRowsOverThePicture) {
  const pc::Rgb patch = pc::egaColour(kStripeColours[0]), band = pc::egaColour(kBandColour);
  const auto shown = [](int row) { return row * 480 / pc::kScreenHeight; };  // the window row of a picture row
  const int middle = shown((kPatchTop + kPatchBottom + 1) / 2);
  photographAndCheck("changed", {{80, middle, patch},
                                 {2 * kPatchRight - 2, middle, patch},
                                 {2 * kPatchRight + 4, middle, band},
                                 {560, middle, band},
                                 {80, shown(kPatchTop) - 3, band},
                                 {80, shown(kPatchBottom + 1) + 3, band},
                                 {80, 120, pc::egaColour(kStripeColours[0])},
                                 {560, 120, pc::egaColour(kStripeColours[3])}});
}

// The 640x400 text screen at 4:3 too.
TEST(SdlWindow, ShowsTheTextScreenAt4To3) {
  const pc::Rgb upper = pc::textColour(kUpperAttribute >> 4), lower = pc::textColour(kLowerAttribute >> 4);
  photographAndCheck("text", {{1, 1, upper},
                              {320, 100, upper},
                              {320, 226, upper},  // row 12 starts at 192 of 400, shown at 230
                              {320, 236, lower},
                              {320, 470, lower}});
}

// Keys typed into the window reach the BIOS; Alt+Enter goes full screen and
// its Enter is not typed; a termination request (as a window close) ends
// the program through its close handler.
std::string typeIntoWindow(const std::string& actions) {
  if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0) return "skip";
  const std::string log = "/tmp/lq-sdl-keys-" + std::to_string(::getpid()) + ".txt";
  const std::string script = "timeout 20 " + std::string(SDL_KEY_ECHO) + " >" + log + " 2>/dev/null & pid=$!; " +
                             "for i in $(seq 100); do grep -q ready " + log + " && break; sleep 0.05; done; " +
                             "xdotool search --sync --name Lexiquest windowfocus --sync; sleep 0.2; " + actions +
                             "; wait $pid";
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' sh -c '" + script + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return "failed: " + command;
  std::ifstream in(log);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::remove(log.c_str());
  return text;
}

TEST(SdlWindow, TypedKeysReachTheBios) {
  const std::string got = typeIntoWindow("xdotool key a Return alt+Return Right q");
  if (got == "skip") GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  EXPECT_EQ(got, "ready\n1e61\n1c0d\n4d00\nq\nfullscreen on\n");
}

TEST(SdlWindow, ATerminationRequestClosesThroughTheCloseHandler) {
  const std::string got = typeIntoWindow("xdotool key b; kill -TERM $pid");
  if (got == "skip") GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  EXPECT_EQ(got, "ready\n3062\nclosed\nfullscreen off\n");
}

}  // namespace
