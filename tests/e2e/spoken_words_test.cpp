// Words said aloud (--speak) in the built game, found in its WAV by the
// level of the sound in the speech band; and a teacher's own words played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "library_file.h"
#include "pcx_picture.h"
#include "played_run.h"
#include "support/built_game.h"
#include "support/png_image.h"
#include "support/trace_file.h"
#include "text_source.h"

namespace {

using e2e::PlayedRun;
namespace fs = std::filesystem;

constexpr int kRate = 48000;
constexpr int kPerTick = kRate / 96;
constexpr std::size_t kWindow = kRate / 100;  // 10 ms

// The samples of a 16-bit mono WAV file.
std::vector<int16_t> wavSamples(const fs::path& file) {
  const std::string bytes = lqtest::readAll(file);
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos || data + 8 > bytes.size()) return {};
  std::vector<int16_t> samples((bytes.size() - data - 8) / 2);
  std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * 2);
  return samples;
}

// The level of each 10 ms of the sound between 300 Hz and 3.4 kHz, where
// speech is: a band-pass filter, then the mean square of each window.
std::vector<double> speechBandLevels(const std::vector<int16_t>& samples) {
  const double pi = std::numbers::pi;
  const double centre = std::sqrt(300.0 * 3400.0), width = std::log2(3400.0 / 300.0);
  const double w = 2 * pi * centre / kRate;
  const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 * width * w / std::sin(w));
  const double a0 = 1 + alpha, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0, b0 = alpha / a0;
  std::vector<double> levels;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double x = samples[i];
    const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    sum += y * y;
    if ((i + 1) % kWindow == 0) levels.push_back(sum / kWindow), sum = 0;
  }
  return levels;
}

struct Span {
  int64_t firstTick, lastTick;
};

// Where the spoken run sounds other than the same run unspoken, in the
// speech band, by more than a whisper (a mean square of 10^6, about 3 % of
// full scale), joined across pauses shorter than 100 ms.
std::vector<Span> spokenSpans(const std::vector<int16_t>& spoken, const std::vector<int16_t>& unspoken) {
  std::vector<int16_t> added(spoken.size());
  for (std::size_t i = 0; i < spoken.size(); ++i)
    added[i] = static_cast<int16_t>(std::clamp(spoken[i] - unspoken[i], -32768, 32767));
  std::vector<Span> spans;
  const std::size_t joinGap = 10;
  std::size_t last = 0;
  const std::vector<double> levels = speechBandLevels(added);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] < 1e6) continue;
    const int64_t tick = static_cast<int64_t>(i * kWindow / kPerTick);
    if (!spans.empty() && i - last <= joinGap)
      spans.back().lastTick = tick;
    else
      spans.push_back({tick, tick});
    last = i;
  }
  return spans;
}

// The tick of the first traced frame at which `name` reads `value`.
int64_t firstTickWith(const fs::path& trace, const std::string& name, const std::string& value) {
  std::vector<lqtest::TraceFrame> frames;
  std::string error;
  if (!lqtest::readTrace(lqtest::readAll(trace), frames, error)) return -1;
  for (const lqtest::TraceFrame& frame : frames) {
    const auto found = frame.values.find(name);
    if (found != frame.values.end() && found->second == value) return frame.tick;
  }
  return -1;
}

TEST(SpokenWords, TheWordIsSaidWhenRevealedAndAgainWhenMatched) {
  const PlayedRun unspoken = e2e::play("lq3", "level1_match.txt", "unspoken", {}, true);
  const PlayedRun spoken = e2e::play("lq3", "level1_match.txt", "spoken", {}, true, {"--speak"});
  ASSERT_EQ(unspoken.result.exitCode, 0) << unspoken.result.both();
  ASSERT_EQ(spoken.result.exitCode, 0) << spoken.result.both();
  ASSERT_EQ(spoken.dump("word").text("WordSlots.0"), "cat");
  const int64_t revealed = firstTickWith(spoken.dir / "trace.txt", "wordActive", "1");
  const int64_t matched = firstTickWith(spoken.dir / "trace.txt", "matchCount", "1");
  ASSERT_GT(revealed, 0);
  ASSERT_GT(matched, revealed);

  const std::vector<int16_t> quiet = wavSamples(unspoken.dir / "heard.wav");
  const std::vector<int16_t> said = wavSamples(spoken.dir / "heard.wav");
  ASSERT_EQ(said.size(), quiet.size());
  const std::vector<Span> spans = spokenSpans(said, quiet);
  ASSERT_EQ(spans.size(), 2u) << "a word at the reveal and one at the match";
  // Each heard within the game frame (8 ticks) that revealed or matched it,
  // and lasting as a word does: a fifth of a second and more.
  for (const auto& [span, tick] : {std::pair{spans[0], revealed}, std::pair{spans[1], matched}}) {
    EXPECT_GE(span.firstTick, tick - 8);
    EXPECT_LE(span.firstTick, tick + 1);
    EXPECT_GE(span.lastTick - span.firstTick, 96 / 5);
    EXPECT_LE(span.lastTick - span.firstTick, 96);
  }
  // Up to the frame of the reveal the sound is the unspoken run's, sample
  // for sample, and the game itself goes as it did: both traces are the
  // stored one.
  const auto revealFrame = static_cast<std::ptrdiff_t>((revealed - 8) * kPerTick);
  EXPECT_TRUE(std::equal(quiet.begin(), quiet.begin() + revealFrame, said.begin()));
  e2e::expectReferences(unspoken);
  e2e::expectReferences(spoken);
}

// The picture a library holds, as the screen shows it.
lqtest::RgbImage libraryPicture(const fs::path& library, const std::string& member) {
  const std::vector<std::uint8_t> bytes = tools::readBinaryFile(library.string());
  lqtest::RgbImage image;
  for (const tools::LibraryEntryInfo& entry : tools::readLibraryDirectory(bytes, library.string())) {
    if (entry.name != member) continue;
    const std::vector<std::uint8_t> pcx(bytes.begin() + entry.offset, bytes.begin() + entry.offset + entry.length);
    const tools::IndexedPicture picture = tools::decodePicturePcx(pcx, member).picture;
    image.width = picture.width;
    image.height = picture.height;
    for (std::uint8_t colour : picture.pixels) {
      const tools::Rgba rgb = tools::kEgaColours[colour];
      image.rgb.insert(image.rgb.end(), {rgb.r, rgb.g, rgb.b});
    }
  }
  return image;
}

lqtest::RgbImage cut(const lqtest::RgbImage& image, int x, int y, int width, int height) {
  lqtest::RgbImage part{width, height, {}};
  for (int row = y; row < y + height; ++row) {
    const auto start = image.rgb.begin() + 3 * (row * image.width + x);
    part.rgb.insert(part.rgb.end(), start, start + 3 * width);
  }
  return part;
}

TEST(TeacherWords, AFiveWordListIsPlayedWithItsWordsAndPictures) {
  lqtest::TempFolder built("list");
  const fs::path out = built.path() / "week1";
  fs::copy_file(fs::path(LQ_SOURCE_DIR) / "content/teacher/words.txt", built.path() / "words.txt");
  fs::copy_file(fs::path(LQ_SOURCE_DIR) / "content/teacher/nest.png", built.path() / "nest.png");
  const lqtest::GameResult made =
      lqtest::runProgram({LQ_LQTOOL, "words", "teacher", (built.path() / "words.txt").string(),
                          lqtest::builtData("lq3").string(), out.string()});
  ASSERT_EQ(made.exitCode, 0) << made.both();

  const PlayedRun run = e2e::play("lq3", "teacher_words.txt", "teacher",
                                  {{"lq3.2", out / "lq3.2"}, {"lq3.3", out / "lq3.3"}, {"lq3.say", out / "lq3.say"}});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const std::vector<std::string> words = {"apple", "nest", "frog", "moon", "sock", "apple", "nest"};
  const e2e::Dump word = run.dump("word");
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(word.text("WordSlots." + std::to_string(i)), words[i]);
  EXPECT_EQ(run.dump("match").number("matchCount"), 1);
  // The words list shows each word's own picture beside it.
  lqtest::RgbImage shot;
  std::string error;
  ASSERT_TRUE(lqtest::readPng(run.shots / "words.png", shot, error)) << error;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string member = words[i] + ".LQ3";
    for (char& c : member) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(lqtest::pixelDifference(libraryPicture(out / "lq3.2", member),
                                      cut(shot, 287, 26 * static_cast<int>(i) + 7, 24, 24)),
              "")
        << words[i];
  }
  e2e::expectReferences(run);
}

}  // namespace
