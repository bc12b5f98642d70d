// The overlays of play opened as a player opens them, a few ticks after a
// level start and after the refill key (scripts/overlays.txt on lq3): each
// is seen on screen, one test a path, and when play goes on the question
// marks are whole (the screenshots match their references).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "played_run.h"
#include "support/png_image.h"

namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb kBlack{0, 0, 0}, kLightCyan{85, 255, 255}, kWhite{255, 255, 255}, kBlue{85, 85, 255},
    kYellow{255, 255, 85};

// A point of the overlay's own picture and its colour there.
struct Mark {
  int x, y;
  Rgb colour;
};

struct Path {
  const char* shot;
  Mark first, second;
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.shot; }

const Path kPaths[] = {
    {"quit_after_start", {60, 58, kBlack}, {61, 59, kLightCyan}},  // the prompt's outline and inside
    {"quit_after_refill", {60, 58, kBlack}, {61, 59, kLightCyan}},
    {"words_after_start", {192, 0, kBlue}, {200, 10, kBlack}},  // the word list's frame
    {"words_after_refill", {192, 0, kBlue}, {200, 10, kBlack}},
    {"sound_after_start", {96, 56, kBlue}, {150, 70, kWhite}},  // the sound panel
    {"sound_after_refill", {96, 56, kBlue}, {150, 70, kWhite}},
    {"help_after_start", {72, 16, kYellow}, {75, 20, {0, 0, 170}}},  // the key help's corner
    {"help_after_refill", {72, 16, kYellow}, {75, 20, {0, 0, 170}}},
};

// The run, under a name of the test's own: ctest runs the tests side by
// side, each keeping its screenshots.
e2e::PlayedRun overlaysRun(const std::string& name) { return e2e::play("lq3", "overlays.txt", name); }

class OverlaySeen : public testing::TestWithParam<Path> {};

Rgb pixelAt(const lqtest::RgbImage& image, int x, int y) {
  const std::size_t at = 3 * static_cast<std::size_t>(y * image.width + x);
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

TEST_P(OverlaySeen, OnScreen) {
  const Path& path = GetParam();
  const e2e::PlayedRun run = overlaysRun(std::string("overlays_") + path.shot);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  lqtest::RgbImage shot;
  std::string error;
  ASSERT_TRUE(lqtest::readPng(run.shots / (std::string(path.shot) + ".png"), shot, error)) << error;
  for (const Mark& mark : {path.first, path.second})
    EXPECT_EQ(pixelAt(shot, mark.x, mark.y), mark.colour) << "at " << mark.x << "," << mark.y;
}

INSTANTIATE_TEST_SUITE_P(Paths, OverlaySeen, testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.shot); });

TEST(OverlayRun, MatchesItsReferences) {
  const e2e::PlayedRun run = overlaysRun("overlays");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  e2e::expectReferences(run);  // every overlay's screenshot, the question marks after them, the trace
}

}  // namespace
