/*
 * Lays out a tiny set of game files in the test's directory and brings the program's global state
 * to where a level can be loaded. SetUp prepares timer, memory blocks, video mode and letter
 * buffers first, then writes the picture libraries, the words and level 0. Tests then overwrite or
 * remove single files through the write helpers before they call the loader. The offset helpers
 * follow the encoder's layout, so that tests can patch counts or replace the layers in its bytes.
 * A call that may end the program goes through stopMessage, which turns the exit exception into
 * the message text.
 */
#include "level_fixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "devices/timer.h"
#include "grid_blocks.h"
#include "kits/graphics/graphics.h"
#include "kits/graphics/library_writer.h"
#include "kits/graphics/pcx_encode.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "records/demo_mode.h"
#include "records/level_state.h"
#include "records/random_numbers.h"
#include "records/resident.h"
#include "shell/shutdown.h"

// Every word has three letters, so with its space it takes four bytes of the words file. Seven
// words read therefore move the words offset by 28, which the loader tests expect.
const std::vector<std::string> kFixtureWords = {"cat", "dog", "sun", "hat", "pig", "cow", "bee", "owl",
                                                "fox", "ant", "bat", "elk", "yak", "emu", "gnu", "ram"};

namespace {

gfx::PictureColours egaColours() {
  gfx::PictureColours colours{};
  // Bit 3 of the colour number adds 0x38 to the low three bits: colour 9 gives 0x38 | 1 = 0x39.
  for (int i = 0; i < 16; ++i) colours[i] = pc::egaColour(static_cast<uint8_t>((i & 8 ? 0x38 : 0) | (i & 7)));
  return colours;
}

// The colour comes from a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<uint8_t> picture(int width, int height, int (*colourAt)(int x, int y)) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[y * width + x] = static_cast<uint8_t>(colourAt(x, y));
  return gfx::encodePcx(width, height, pixels.data(), egaColours());
}

std::vector<uint8_t> plain(int width, int height, int colour) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height, static_cast<uint8_t>(colour));
  return gfx::encodePcx(width, height, pixels.data(), egaColours());
}

std::vector<uint8_t> libraryBytes(const std::vector<gfx::LibraryMember>& members) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!gfx::writeLibrary(members, bytes, error)) throw std::runtime_error(error);
  return bytes;
}

void makeLetterBuffers() {
  ResidentBuffers& b = residentBuffers;
  gfx::createBuffer(b.letterWork, 16, 16);
  gfx::createBuffer(b.letterSheet, 144, 48);
  // Colour 14 marks a letter's image, so that tests can tell it from the tile beneath.
  gfx::clearBuffer(b.letterSheet, 14);
  gfx::createBuffer(b.letterMask, 144, 48);  // all 0: the letter covers its whole square
  gfx::createBuffer(b.statusLine, 320, 16);
  gfx::clearBuffer(b.statusLine, 3);
}

// An exit and an ordinary return must be told apart: the exit exception ends here quietly, while a
// return clears the message and throws logic_error.
void runAndStop(void (*call)()) {
  try {
    call();
  } catch (const ProgramExit&) {
    return;
  }
  ErrorText[0] = '\0';
  throw std::logic_error("returned");
}

}  // namespace

// Hero, exit, Murkles and fallers are placed in cells, two to a tile each way; books, buckets and
// letters in tiles. The tile values run from 0 to 199, so they fit a byte and never meet 255,
// which stands for no tile.
tools::LevelFile smallLevel() {
  tools::LevelFile level;
  level.width = 20;
  level.height = 10;
  level.backPicture = 1;
  level.hero = {2, 17};
  level.exit = {30, 15};
  level.murkles = {{10, 17}, {20, 17}, {30, 17}};
  level.fallers = {{15, 2, 17}};
  level.buckets = {{5, 8}};
  level.books = {{6, 8}, {7, 8}};
  level.letters = {{{1, 8}, {2, 8}, {3, 8}, {4, 8}, {8, 8}, {9, 8}, {10, 8}}};
  level.animated = {{0, 0}};
  level.front = {{1, 0}};
  for (int row = 0; row < level.height; ++row)
    for (int column = 0; column < level.width; ++column) level.tiles.push_back(static_cast<uint8_t>(column + 20 * row));
  level.cells.assign(static_cast<std::size_t>(level.cellColumns() * level.cellRows()), ' ');
  // Cell rows 18 and 19 are the two halves of tile row 9, the bottom one.
  for (int column = 0; column < level.cellColumns(); ++column)
    for (int row = 18; row < 20; ++row) level.cells[row * level.cellColumns() + column] = 's';
  // Frame k lies in cell row 2 at column 2 + 5k, so the seven take columns 2, 7 and so on up to
  // 32.
  for (int k = 0; k < 7; ++k) level.cells[2 * level.cellColumns() + 2 + 5 * k] = static_cast<uint8_t>(k);
  return level;
}

std::size_t murkleCountOffset() { return 18; }

// The count of Murkles is a two-byte word at 18 and each Murkle takes four bytes: with three of
// them the fallers' count lies at 20 + 12 = 32.
std::size_t fallerCountOffset(const tools::LevelFile& level) { return 20 + 4 * level.murkles.size(); }

std::size_t bookCountOffset(const tools::LevelFile& level) {
  // Past the fallers' count, six bytes for each faller, the buckets' count and four bytes for each
  // bucket. In the small level that is 32 + 2 + 6 + 2 + 4 = 46.
  return fallerCountOffset(level) + 2 + 6 * level.fallers.size() + 2 + 4 * level.buckets.size();
}

std::vector<uint8_t> withLayers(const tools::LevelFile& level, const std::vector<uint8_t>& layers) {
  // The 28 bytes are the seven letter spots, which have no count before them. For the small level
  // the lists end at 46 + 2 + 8 + 28 + 2 + 4 + 2 + 4 = 96.
  const std::size_t lists = bookCountOffset(level) + 2 + 4 * level.books.size() + 28 + 2 + 4 * level.animated.size() +
                            2 + 4 * level.front.size();
  std::vector<uint8_t> bytes = tools::encodeLevelFile(level);
  bytes.resize(lists);
  bytes.insert(bytes.end(), layers.begin(), layers.end());
  return bytes;
}

std::vector<uint8_t> singlePairs(const std::vector<uint8_t>& layer) {
  std::vector<uint8_t> pairs;
  for (uint8_t value : layer) {
    pairs.push_back(1);
    pairs.push_back(value);
  }
  return pairs;
}

void LevelTest::SetUp() {
  ProgramTest::SetUp();
  // As start-up leaves them, so that a fatal stop can wait for its key.
  saveStartupVectors();
  installTimer(kGameTimerDivisor);
  host.closeAt = 30 * pc::kPitHz;  // ends a stop that no test expects, instead of its key wait
  allocateGridBlocks();
  pc::biosSetVideoMode(pc::kEgaVideoMode);
  makeLetterBuffers();
  writeFile("lq3.1",
            libraryBytes({
                {"back1.lq", picture(320, 200, [](int x, int y) { return sheetColour(x / 16 + 20 * (y / 16)); })},
                {"drop1.lq", plain(320, 200, kBackdropColour)},
            }));
  ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", mainLibrary, nullptr, 0), 0);
  std::vector<WordPicture> pictures;
  for (const std::string& word : kFixtureWords) pictures.push_back({word});
  writeWordPictures(pictures);
  std::string words;
  for (const std::string& word : kFixtureWords) words += word + " ";
  writeText("lq3.3", words + "\n");
  writeLevel(0, smallLevel());
  // These are globals that an earlier test may have changed; the fixed seed makes the random
  // choices repeatable.
  firstLoad = 0;
  demoMode = 0;
  seedRandom(1);
}

void LevelTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(directory + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

void LevelTest::writeText(const std::string& name, const std::string& text) const {
  writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

void LevelTest::writeLevel(int index, const tools::LevelFile& level) const {
  writeLevelBytes(index, tools::encodeLevelFile(level));
}

void LevelTest::writeLevelBytes(int index, const std::vector<uint8_t>& bytes) const {
  writeFile("lq3.S" + std::to_string(index), bytes);
}

void LevelTest::removeFile(const std::string& name) const { std::filesystem::remove(directory + "/" + name); }

void LevelTest::writeWordPictures(const std::vector<WordPicture>& pictures) {
  std::vector<gfx::LibraryMember> members;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Colours 1 to 14 in turn, which leaves 15 to the second pictures alone.
    members.push_back({pictures[i].word + ".lq3", plain(24, 24, 1 + static_cast<int>(i % 14))});
    if (pictures[i].second)
      members.push_back({pictures[i].word.substr(0, 7) + "2.lq3", plain(24, 24, kSecondPictureColour)});
  }
  // The library is closed before its file is written anew, since a test may call this again after
  // SetUp has opened it.
  gfx::closeLibrary(pictureLibrary);
  writeFile("lq3.2", libraryBytes(members));
  ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.2", pictureLibrary, directoryWindow.data(),
                             static_cast<int>(directoryWindow.size())),
            0);
}

std::string LevelTest::stopMessage(void (*call)()) {
  // The key is timed from the present moment, so this also works after a test has let time pass.
  host.pressAt(exitSeconds() + 1.0, "Space");  // the key that the message waits for
  ::testing::internal::CaptureStdout();
  bool stopped = true;
  try {
    runAndStop(call);
  } catch (const std::logic_error&) {
    stopped = false;
  }
  // The capture is ended on both paths, and the text is kept in `output` for the test to look at.
  output = ::testing::internal::GetCapturedStdout();
  return stopped ? std::string(ErrorText) : std::string();
}

int LevelTest::pagePixel(int page, int x, int y) const { return pc::display().pages[page][y * pc::kScreenWidth + x]; }
