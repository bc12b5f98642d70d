// Pictures from libraries and loose files onto pages and into buffers, their
// palettes, and the palette load that waits for the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "kits/graphics/library_writer.h"
#include "kits/graphics/pcx_encode.h"
#include "picture_files.h"
#include "platform/dos.h"

namespace {

constexpr int W = pc::kScreenWidth;

// Sets up one library with two sound members and four damaged ones, plus loose files, so that
// pictures can be reached both ways. wide_ goes through netpbm and small_ through the kit's
// encoder.
class Pictures : public kittest::KitTest {
 protected:
  void SetUp() override {
    // The base set-up resets the machine, so it comes before the current directory is set.
    KitTest::SetUp();
    dir_ = kittest::temporaryDirectory();
    pc::setDosCurrentDirectory(dir_);
    // netpbm writes the packed layout, our encoder the planar one.
    kittest::writePpm(dir_ + "/w.ppm", wide_);
    ASSERT_TRUE(kittest::run("ppmtopcx -packed " + dir_ + "/w.ppm >" + dir_ + "/w.pcx 2>/dev/null"));
    const std::vector<uint8_t> small = gfx::encodePcx(24, 32, small_.pixels.data(), small_.colours);
    std::vector<uint8_t> cut = small;
    cut.resize(cut.size() - 10);
    // One byte more than the picture needs: data left over counts as damage too.
    std::vector<uint8_t> padded = small;
    padded.push_back(0);
    // Runs of 63 white bytes from the first one on: the picture is full long
    // before its data ends.
    std::vector<uint8_t> runaway(small.begin(), small.begin() + 128);
    // Each pair FF FF reads as a run of 63 bytes of 0xFF, and the size stays that of the sound
    // file.
    runaway.resize(small.size(), 0xFF);
    std::vector<gfx::LibraryMember> members = {
        {"static.lq", kittest::readBytes(dir_ + "/w.pcx")},
        {"zibby1.lq", small},
        {"broken.lq", cut},
        {"text.lq", {'h', 'e', 'l', 'l', 'o'}},
        {"padded.lq", padded},
        {"runaway.lq", runaway},
    };
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(gfx::writeLibrary(members, bytes, error)) << error;
    kittest::writeBytes(dir_ + "/cut.pcx", cut);
    // The case on disk differs from the case in the open below; likewise lq3.7 is later asked for
    // as LQ3.7.
    kittest::writeBytes(dir_ + "/LQ3.1", bytes);
    kittest::writeBytes(dir_ + "/lq3.7", small);
    ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", library_, nullptr, 0), 0);
  }
  void TearDown() override {
    // This runs even when SetUp stopped at a failed ASSERT, so the library may never have been
    // opened.
    gfx::closeLibrary(library_);
    KitTest::TearDown();
  }
  // The picture's pixels as colours, seen through its own palette.
  static bool sameColour(pc::Rgb a, pc::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  std::string dir_;
  gfx::LibraryHandle library_;
  kittest::Picture wide_ = kittest::randomPicture(150, 90, 11);
  kittest::Picture small_ = kittest::randomPicture(24, 32, 12);
};

TEST_F(Pictures, LibraryMembersDecodeOntoAPageAtTheirPlace) {
  // With a known pattern on the pages, a write outside the picture's area or on another page can
  // be seen.
  for (int n = 0; n < pc::kPageCount; ++n) fillPattern(n);
  ASSERT_EQ(gfx::showLibraryPicture(library_, "STATIC.lq", 200, 150, 5), 0);
  gfx::DisplayPalette palette{};
  ASSERT_EQ(gfx::readLibraryPalette(library_, "static.lq", palette), 0);
  // netpbm chose its own colour order; the header's colours say which is which.
  gfx::PictureColours colours{};
  const std::vector<uint8_t> file = kittest::readBytes(dir_ + "/w.pcx");
  // The palette starts at byte 16 of the file, three bytes a colour: colour 2 is at 22, 23 and 24.
  for (int i = 0; i < 16; ++i) colours[i] = {file[16 + 3 * i], file[17 + 3 * i], file[18 + 3 * i]};
  for (int y = 0; y < pc::kScreenHeight; ++y)
    for (int x = 0; x < W; ++x) {
      const int px = x - 200, py = y - 150;
      const uint8_t got = page(5)[y * W + x];
      if (px < 0 || py < 0 || px >= 150 || py >= 90) {
        ASSERT_EQ(got, pattern(x, y, 5)) << x << "," << y;
        continue;
      }
      ASSERT_TRUE(sameColour(colours[got], wide_.rgbAt(px, py))) << x << "," << y;
      // The palette entry must belong to the index that was drawn, so both have to follow the
      // file's colour order.
      ASSERT_EQ(palette[got], gfx::egaRegisterFromRgb(wide_.rgbAt(px, py)));
    }
  EXPECT_EQ(page(6)[0], pattern(0, 0, 6));
}

TEST_F(Pictures, AMemberLoadsIntoABufferOfItsSize) {
  gfx::KitBuffer buffer;
  ASSERT_EQ(gfx::loadLibraryPicture(library_, "zibby1.lq", buffer), 0);
  ASSERT_EQ(buffer.width, 24);
  ASSERT_EQ(buffer.height, 32);
  // The kit's encoder keeps the indices as they are, so here they can be compared directly,
  // without going through the colours.
  EXPECT_EQ(buffer.pixels, small_.pixels);
}

TEST_F(Pictures, TheWorkBufferIsOnlyScratch) {
  // 64 bytes are less than the 128-byte header alone, so a whole picture file cannot sit in this
  // buffer at once.
  std::vector<uint8_t> work(64);
  gfx::setKitWorkBuffer(work.data(), static_cast<int>(work.size()));
  gfx::KitBuffer buffer;
  ASSERT_EQ(gfx::loadLibraryPicture(library_, "zibby1.lq", buffer), 0);
  EXPECT_EQ(buffer.pixels, small_.pixels);
  ASSERT_EQ(gfx::showLibraryPicture(library_, "zibby1.lq", 0, 0, 2), 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(page(2)[y * W + x], small_.pixels[y * 24 + x]);
}

TEST_F(Pictures, LooseFilesStandInForMembers) {
  fillPattern(0);
  // At y = -4 the first 4 of 32 rows are cut off, and rows 4 to 31 land on 0 to 27; row 28 keeps
  // the pattern.
  ASSERT_EQ(gfx::showPictureFile("LQ3.7", 310, -4, 0), 0);
  for (int y = 0; y < 28; ++y)
    for (int x = 310; x < W; ++x) ASSERT_EQ(page(0)[y * W + x], small_.pixels[(y + 4) * 24 + x - 310]);
  EXPECT_EQ(page(0)[28 * W + 310], pattern(310, 28, 0));
  gfx::DisplayPalette palette;
  palette.fill(0x55);
  ASSERT_EQ(gfx::readFilePalette("lq3.7", palette), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(palette[i], gfx::egaRegisterFromRgb(small_.colours[i])) << i;
  EXPECT_EQ(palette[16], 0);
  EXPECT_EQ(palette[17], 0x55);
}

TEST_F(Pictures, MissingOrDamagedPicturesReportFailure) {
  gfx::KitBuffer buffer;
  gfx::DisplayPalette palette{};
  // headerWhole tells whether a palette can still be read: text.lq has 5 bytes and fails even
  // there, while the other damaged members carry a complete 128-byte header before their bad pixel
  // data.
  const struct {
    const char* member;
    int result;
    bool headerWhole;
  } cases[] = {
      {"missing.lq", gfx::kPictureMissing, false}, {"broken.lq", gfx::kPictureDamaged, true},
      {"text.lq", gfx::kPictureDamaged, false},    {"padded.lq", gfx::kPictureDamaged, true},
      {"runaway.lq", gfx::kPictureDamaged, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gfx::showLibraryPicture(library_, c.member, 0, 0, 1), c.result) << c.member;
    EXPECT_EQ(gfx::loadLibraryPicture(library_, c.member, buffer), c.result) << c.member;
    // A palette is read from the header alone.
    EXPECT_EQ(gfx::readLibraryPalette(library_, c.member, palette) == 0, c.headerWhole) << c.member;
  }
  EXPECT_NE(gfx::showLibraryPicture(library_, "zibby1.lq", 0, 0, 8), 0) << "no page 8";
  EXPECT_EQ(gfx::showPictureFile("nothere.pcx", 0, 0, 0), gfx::kPictureMissing);
  EXPECT_EQ(gfx::showPictureFile("cut.pcx", 0, 0, 0), gfx::kPictureDamaged);
  EXPECT_NE(gfx::readFilePalette("nothere.pcx", palette), 0);
  EXPECT_EQ(gfx::showLibraryPicture(library_, "zibby1.lq", 0, 0, 1), 0) << "the library still works";
}

class PaletteLoad : public kittest::KitTest {};

TEST_F(PaletteLoad, TakesEffectAtTheNextRefreshAndWaitsForIt) {
  gfx::DisplayPalette palette{};
  // Bit 0x40 lies above the six that a register keeps: 0x45 has to arrive as 5.
  for (int i = 0; i < gfx::kDisplayPaletteBytes; ++i) palette[i] = static_cast<uint8_t>(0x40 | i);
  // A fade: every step is on the screen for at least one refresh.
  for (int step = 0; step < 5; ++step) {
    // A changed count on return shows that setPalette waited; without the wait, a step of the fade
    // could be replaced before it was displayed.
    const uint32_t before = pc::display().refreshCount;
    palette[0] = static_cast<uint8_t>(step);
    gfx::setPalette(palette);
    EXPECT_NE(pc::display().refreshCount, before) << "step " << step;
  }
  for (int i = 1; i < pc::kPaletteRegisters; ++i)
    EXPECT_EQ(pc::display().palette[i], i) << "six bits of register " << i;
  EXPECT_EQ(pc::display().palette[0], 4);
}

}  // namespace
