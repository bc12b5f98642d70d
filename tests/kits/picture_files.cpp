/*
 * Makes test pictures and moves them to and from disk as raw bytes or binary PPM, so that outside
 * tools can be run on them. Pictures hold colour indices with a palette, while what comes back
 * from a PPM is plain RGB. writePpm and readPpm both go through the byte functions, and the
 * directories handed out for the files are removed when the program ends.
 */
#include "picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kittest {

// The seed fixes the picture, since mt19937 gives the same numbers everywhere. Red is i * 16 + 3,
// from 3 to 243, which keeps the 16 colours distinct whatever green turns out to be.
Picture randomPicture(int width, int height, unsigned seed) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  std::mt19937 random(seed);
  for (int i = 0; i < 16; ++i)
    picture.colours[i] = {static_cast<uint8_t>(i * 16 + 3), static_cast<uint8_t>(random() & 0xFF),
                          static_cast<uint8_t>(255 - i * 9)};
  picture.pixels.resize(static_cast<size_t>(width) * height);
  // Runs of one colour as well as noise, so the encoders make long and short runs.
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = (random() % 3 == 0 && i > 0) ? picture.pixels[i - 1] : random() % 16;
  return picture;
}

namespace {

// Every directory made for a test, removed when the test program ends.
struct MadeDirectories {
  std::vector<std::string> paths;
  ~MadeDirectories() {
    std::error_code ignored;
    for (const std::string& path : paths) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::string temporaryDirectory() {
  static MadeDirectories made;
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/lq_kits_XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  made.paths.push_back(pattern);
  return pattern;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePpm(const std::string& path, const Picture& picture) {
  std::string header = "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  for (uint8_t index : picture.pixels) {
    const pc::Rgb rgb = picture.colours[index];
    bytes.insert(bytes.end(), {rgb.r, rgb.g, rgb.b});
  }
  writeBytes(path, bytes);
}

RgbImage readPpm(const std::string& path) {
  const std::vector<uint8_t> bytes = readBytes(path);
  std::string text(bytes.begin(), bytes.end());
  std::istringstream in(text);
  std::string magic;
  int maxval = 0;
  RgbImage image;
  in >> magic >> image.width >> image.height >> maxval;
  // A header that breaks off leaves maxval at 0 and ends here, before tellg is used.
  if (magic != "P6" || maxval != 255) throw std::runtime_error("not a P6 file: " + path);
  // One whitespace byte separates maxval from the pixels, and the stream stops in front of it.
  const size_t start = static_cast<size_t>(in.tellg()) + 1;
  const size_t count = static_cast<size_t>(image.width) * image.height;
  if (bytes.size() < start + 3 * count) throw std::runtime_error("short PPM: " + path);
  for (size_t i = 0; i < count; ++i)
    image.pixels.push_back({bytes[start + 3 * i], bytes[start + 3 * i + 1], bytes[start + 3 * i + 2]});
  return image;
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace kittest
