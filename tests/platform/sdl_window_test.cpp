// The SDL host in a real X window (a virtual X server), photographed.
#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(SdlWindow, ShowsThePageThroughThePaletteAt4To3WithABorder) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string shot = "/tmp/lq-sdl-window-" + std::to_string(::getpid()) + ".ppm";
  const std::string command =
      std::string("xvfb-run -a -s '-screen 0 1024x768x24' ") + SDL_PATTERN_SHOW + " " + shot + " 2>/dev/null";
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

  // Twice the size, 200 rows shown as 240: 640x480, centred.
  const int x0 = left + (kWindowWidth - 640) / 2, y0 = top + (kWindowHeight - 480) / 2;
  struct Probe {
    int x, y;
    uint8_t colour;
  };
  const Probe probes[] = {
      {x0 + 80, y0 + 120, kStripeColours[0]},  {x0 + 240, y0 + 120, kStripeColours[1]},
      {x0 + 400, y0 + 120, kStripeColours[2]}, {x0 + 560, y0 + 120, kStripeColours[3]},
      {x0 + 1, y0 + 1, kStripeColours[0]},     {x0 + 638, y0 + 1, kStripeColours[3]},
      {x0 + 320, y0 + 236, kStripeColours[2]}, {x0 + 320, y0 + 244, kBandColour},
      {x0 + 320, y0 + 478, kBandColour},       {x0 + 320, y0 + 481, kBorderColour},
      {x0 - 1, y0 + 100, kBorderColour},       {x0 + 640, y0 + 100, kBorderColour},
      {x0 + 320, y0 - 1, kBorderColour},
  };
  for (const Probe& probe : probes) {
    const pc::Rgb expected = pc::egaColour(probe.colour), got = photo.at(probe.x, probe.y);
    EXPECT_TRUE(same(got, expected)) << "at " << probe.x - x0 << "," << probe.y - y0 << ": " << describe(got)
                                     << " instead of " << describe(expected);
  }
}

}  // namespace
