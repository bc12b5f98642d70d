// PCX pictures: decoding what Debian's netpbm writes, in both plane layouts;
// our encoder read back by netpbm; clipping; damaged files.
#include <gtest/gtest.h>

#include <vector>

#include "kits/graphics/pcx_decode.h"
#include "kits/graphics/pcx_encode.h"
#include "picture_files.h"

namespace {

using kittest::Picture;

struct Decoded {
  int result = -1;
  gfx::PcxHeader header;
  std::vector<uint8_t> pixels;
};

// Decodes onto a width x height surface with the picture's top left corner at x, y. The default
// fill 0xEE lies outside the 16 colour indices, so pixels the decoder left alone can be told from
// drawn ones.
Decoded decode(const std::vector<uint8_t>& bytes, int width, int height, int x = 0, int y = 0, uint8_t fill = 0xEE) {
  Decoded out;
  out.pixels.assign(static_cast<size_t>(width) * height, fill);
  gfx::MemorySource source(bytes.data(), bytes.size());
  uint8_t scratch[300];  // small, so that the stream refills many times
  gfx::ByteStream stream(source, scratch, sizeof scratch);
  out.result = gfx::readPcxHeader(stream, out.header);
  // The pixels follow the header in the same stream, so they can be decoded only after it was read
  // without error.
  if (out.result == 0) out.result = gfx::decodePcxPixels(stream, out.header, {out.pixels.data(), width, height}, x, y);
  return out;
}

struct NetpbmCase {
  const char* option;
  int bitsPerPixel, planes;
  int width, height;
};

class NetpbmPictures : public testing::TestWithParam<NetpbmCase> {};

TEST_P(NetpbmPictures, DecodeToTheSameColours) {
  const NetpbmCase& c = GetParam();
  const Picture picture = kittest::randomPicture(c.width, c.height, c.width * 7 + c.height);
  const std::string dir = kittest::temporaryDirectory();
  kittest::writePpm(dir + "/in.ppm", picture);
  ASSERT_TRUE(
      kittest::run(std::string("ppmtopcx ") + c.option + " " + dir + "/in.ppm >" + dir + "/out.pcx 2>/dev/null"));
  const std::vector<uint8_t> bytes = kittest::readBytes(dir + "/out.pcx");
  ASSERT_GE(bytes.size(), 128u);
  ASSERT_EQ(bytes[3], c.bitsPerPixel) << "netpbm wrote another layout";
  ASSERT_EQ(bytes[65], c.planes);

  const Decoded got = decode(bytes, c.width, c.height);
  ASSERT_EQ(got.result, 0);
  EXPECT_EQ(got.header.width, c.width);
  EXPECT_EQ(got.header.height, c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // netpbm numbers the colours in its own order, so pixels are compared as RGB through the
      // file's palette. The index is checked first because it then selects one of 16 entries.
      const uint8_t index = got.pixels[y * c.width + x];
      ASSERT_LT(index, 16) << x << "," << y;
      const pc::Rgb want = picture.rgbAt(x, y), have = got.header.colours[index];
      ASSERT_TRUE(want.r == have.r && want.g == have.g && want.b == have.b) << "pixel " << x << "," << y;
    }
}

// Four planes of 1 bit and one plane of 4 bits both give 16 colours. Odd widths leave a byte
// partly used: 37 pixels fill 5 bytes of a plane but for 3 bits, or 19 packed bytes but for 4.
INSTANTIATE_TEST_SUITE_P(BothLayouts, NetpbmPictures,
                         testing::Values(NetpbmCase{"-planes 4", 1, 4, 320, 200}, NetpbmCase{"-planes 4", 1, 4, 37, 11},
                                         NetpbmCase{"-planes 4", 1, 4, 1, 1}, NetpbmCase{"-packed", 4, 1, 320, 200},
                                         NetpbmCase{"-packed", 4, 1, 37, 11}, NetpbmCase{"-packed", 4, 1, 13, 7}),
                         [](const testing::TestParamInfo<NetpbmCase>& info) {
                           // gtest accepts letters, digits and underscores in these names, so the
                           // option text itself would not do; the first case becomes
                           // planes_320x200.
                           return std::string(info.param.bitsPerPixel == 1 ? "planes" : "packed") + "_" +
                                  std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(PcxEncoder, NetpbmReadsBackEveryPixel) {
  // Widths 9 and 17 end one pixel into a new byte, which tests the filling of a plane's last byte.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{320, 200}, {24, 32}, {9, 1}, {17, 5}}) {
    const Picture picture = kittest::randomPicture(width, height, width + height);
    const std::string dir = kittest::temporaryDirectory();
    kittest::writeBytes(dir + "/ours.pcx", gfx::encodePcx(width, height, picture.pixels.data(), picture.colours));
    ASSERT_TRUE(kittest::run("pcxtoppm " + dir + "/ours.pcx >" + dir + "/back.ppm 2>/dev/null"));
    const kittest::RgbImage back = kittest::readPpm(dir + "/back.ppm");
    ASSERT_EQ(back.width, width);
    ASSERT_EQ(back.height, height);
    for (int i = 0; i < width * height; ++i) {
      const pc::Rgb want = picture.rgbAt(i % width, i / width), have = back.pixels[i];
      ASSERT_TRUE(want.r == have.r && want.g == have.g && want.b == have.b) << width << "x" << height << " pixel " << i;
    }
  }
}

TEST(PcxEncoder, RefusesImpossibleSizes) {
  // One pixel is all the memory there is, so the too wide size must be refused before the pixels
  // are read.
  const uint8_t pixel = 0;
  EXPECT_TRUE(gfx::encodePcx(0, 1, &pixel, {}).empty());
  EXPECT_TRUE(gfx::encodePcx(1, -1, &pixel, {}).empty());
  EXPECT_TRUE(gfx::encodePcx(gfx::kMaxPcxSide + 1, 1, &pixel, {}).empty());
}

TEST(PcxDecoder, ClipsAtEverySurfaceEdge) {
  const Picture picture = kittest::randomPicture(37, 11, 5);
  const std::vector<uint8_t> bytes = gfx::encodePcx(37, 11, picture.pixels.data(), picture.colours);
  constexpr int kWidth = 20, kHeight = 15;
  // The picture covers 37 x 11 pixels. At -36, -10 only its last pixel is on the surface and at
  // 19, 14 only its first; the last four places miss the surface altogether, which still counts as
  // success.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {0, 0}, {-5, -3}, {-30, 8}, {10, 10}, {19, 14}, {-36, -10}, {20, 0}, {0, 15}, {-37, 0}, {3, -11}}) {
    const Decoded got = decode(bytes, kWidth, kHeight, x, y);
    ASSERT_EQ(got.result, 0) << x << "," << y;
    for (int sy = 0; sy < kHeight; ++sy)
      for (int sx = 0; sx < kWidth; ++sx) {
        const int px = sx - x, py = sy - y;
        const bool covered = px >= 0 && px < 37 && py >= 0 && py < 11;
        ASSERT_EQ(got.pixels[sy * kWidth + sx], covered ? picture.pixels[py * 37 + px] : 0xEE)
            << "at " << x << "," << y << " pixel " << sx << "," << sy;
      }
  }
}

TEST(PcxDecoder, RunsMayCarryOverIntoTheNextLine) {
  // 16x2, 4 planes of 2 bytes: one run of 16 bytes of 0xFF covers both lines.
  std::vector<uint8_t> bytes = gfx::encodePcx(16, 2, std::vector<uint8_t>(32, 0).data(), {});
  bytes.resize(128);
  // The two top bits mark a run and the other six hold its length, here 16 = 2 lines x 4 planes x
  // 2 bytes. With its bit set in each plane, a pixel gets 1 + 2 + 4 + 8 = 15.
  bytes.insert(bytes.end(), {0xC0 | 16, 0xFF});
  const Decoded got = decode(bytes, 16, 2);
  ASSERT_EQ(got.result, 0);
  EXPECT_EQ(got.pixels, std::vector<uint8_t>(32, 15));
}

TEST(PcxDecoder, DamagedPicturesFailWithoutStrayAccess) {
  const Picture picture = kittest::randomPicture(40, 30, 9);
  const std::vector<uint8_t> good = gfx::encodePcx(40, 30, picture.pixels.data(), picture.colours);
  ASSERT_EQ(decode(good, 40, 30).result, 0);
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  // Overwrites bytes from at on and keeps the size; two-byte header fields are given low byte
  // first.
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> bytes = good;
    for (size_t i = 0; i < with.size(); ++i) bytes[at + i] = with[i];
    return bytes;
  };
  // The picture is 40 x 30, so its edges are 39 and 29: a left edge of 50 or a top of 40 lies
  // beyond them. A plane's line needs 5 bytes for 40 pixels, so 2 are too few.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"half a header", cut(60)},
      {"header only", cut(128)},
      {"pixels cut in half", cut(128 + (good.size() - 128) / 2)},
      {"last byte missing", cut(good.size() - 1)},
      {"not ZSoft", patched(0, {0x0B})},
      {"version 3, no palette", patched(1, {3})},
      {"not run-length encoded", patched(2, {0})},
      {"256 colours", patched(3, {8})},
      {"4 bits in 3 planes",
       [&] {
         auto b = patched(3, {4});
         b[65] = 3;
         return b;
       }()},
      {"no planes", patched(65, {0})},
      {"right edge before left", patched(4, {50, 0})},
      {"bottom before top", patched(6, {40, 0})},
      {"absurdly wide", patched(8, {0xFF, 0x7F})},
      {"absurdly tall", patched(10, {0xFF, 0xFF})},
      {"lines shorter than the width", patched(66, {2, 0})},
      {"absurd line length", patched(66, {0xFF, 0xFF})},
  };
  for (const auto& c : cases) EXPECT_NE(decode(c.bytes, 40, 30).result, 0) << c.what;
}

TEST(PcxDecoder, WiderLinesThanTheWidthAreSkipped) {
  // A writer may pad each plane's line; the padding must not shift the pixels.
  const Picture picture = kittest::randomPicture(9, 4, 2);
  const std::vector<uint8_t> plain = gfx::encodePcx(9, 4, picture.pixels.data(), picture.colours);
  const Decoded want = decode(plain, 9, 4);
  ASSERT_EQ(want.result, 0);
  std::vector<uint8_t> padded(plain.begin(), plain.begin() + 128);
  padded[66] = 6;  // 6 bytes a plane instead of 2
  for (int y = 0; y < 4; ++y)
    for (int plane = 0; plane < 4; ++plane) {
      // Two bytes hold the 9 pixels, and the other four are noise that would show up as pixels if
      // the decoder did not skip it.
      uint8_t line[6] = {0, 0, 0xAA, 0x55, 0xFF, 0x0F};
      for (int x = 0; x < 9; ++x)
        if (picture.pixels[y * 9 + x] & (1 << plane)) line[x >> 3] |= 0x80 >> (x & 7);
      // Each byte goes out as a run of one, because a plain 0xFF would be read as a run length.
      for (uint8_t b : line) padded.insert(padded.end(), {0xC1, b});
    }
  const Decoded got = decode(padded, 9, 4);
  ASSERT_EQ(got.result, 0);
  EXPECT_EQ(got.pixels, want.pixels);
}

TEST(DisplayPalette, ComponentLevelsPickTheEgaBits) {
  // Each component falls into one of four levels of 64 values: no bit, the weak bit, the strong
  // bit, or both. Red uses 0x20 and 0x04, green 0x10 and 0x02, blue 0x08 and 0x01, so 170, 85, 0
  // gives 0x04 | 0x10 = 0x14.
  const struct {
    pc::Rgb rgb;
    uint8_t want;
  } cases[] = {
      {{0, 0, 0}, 0x00},       {{63, 63, 63}, 0x00},  {{64, 0, 0}, 0x20},   {{128, 0, 0}, 0x04}, {{192, 0, 0}, 0x24},
      {{255, 255, 255}, 0x3F}, {{0, 100, 0}, 0x10},   {{0, 191, 0}, 0x02},  {{0, 0, 64}, 0x08},  {{0, 0, 130}, 0x01},
      {{0, 170, 170}, 0x03},   {{255, 85, 85}, 0x3C}, {{170, 85, 0}, 0x14},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gfx::egaRegisterFromRgb(c.rgb), c.want) << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b);
}

TEST(DisplayPalette, FilledFromColoursWithBorderZeroAndTheRestKept) {
  gfx::PictureColours colours{};
  for (int i = 0; i < 16; ++i) colours[i] = {255, 255, 255};
  gfx::DisplayPalette palette;
  // A value the fill does not produce here, so entries above 16 show whether they were left alone.
  palette.fill(0x77);
  gfx::fillDisplayPalette(colours, palette);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(palette[i], 0x3F);
  EXPECT_EQ(palette[16], 0);
  for (int i = 17; i < gfx::kDisplayPaletteBytes; ++i) EXPECT_EQ(palette[i], 0x77);
}

}  // namespace
