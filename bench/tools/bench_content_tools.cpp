// The steps of the data build, one item each, so their costs compare in one
// run: a level, a song, a word with its two emoji pictures, a tile sheet.
#include <benchmark/benchmark.h>

#include "emoji.h"
#include "level_file.h"
#include "level_source.h"
#include "pcx_picture.h"
#include "picture.h"
#include "picture_source.h"
#include "song.h"
#include "text_source.h"
#include "word_list.h"

namespace {

std::string content(const std::string& name) {
  return tools::readWholeFile(std::string(LQ_SOURCE_DIR) + "/content/" + name);
}

void compileLevel(benchmark::State& state) {
  const std::string source = content("lq3/levels/lq3.S0.level");
  for (auto _ : state)
    benchmark::DoNotOptimize(tools::encodeLevelFile(tools::parseLevelSource("lq3.S0.level", source)));
}
BENCHMARK(compileLevel);

void compileSong(benchmark::State& state) {
  const std::string source = content("lq3/songs/lq3.4.song");
  for (auto _ : state)
    benchmark::DoNotOptimize(tools::writeCreativeMusicFile(tools::parseSongSource("lq3.4.song", source)));
}
BENCHMARK(compileSong);

// Both pictures of one word, drawn, scaled, mapped and written as PCX.
void drawWord(benchmark::State& state) {
  const tools::EmojiFont font;
  for (auto _ : state) {
    for (std::uint32_t emoji : {0x1F431u, 0x1F408u}) {
      tools::RgbaPicture square = tools::fitOnWhiteSquare(font.draw(emoji), tools::kEmojiBox, tools::kWordPictureSide);
      benchmark::DoNotOptimize(tools::encodePicturePcx(tools::toEgaColours(square, true, "emoji")));
    }
  }
}
BENCHMARK(drawWord);

void composeSheet(benchmark::State& state) {
  const std::string sheet = std::string(LQ_SOURCE_DIR) + "/content/lq3/main/back1.lq.sheet";
  for (auto _ : state) benchmark::DoNotOptimize(tools::encodePicturePcx(tools::loadPicture(sheet)));
}
BENCHMARK(composeSheet);

}  // namespace

BENCHMARK_MAIN();
