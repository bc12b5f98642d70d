/*
 * Streams samples to a WAV file whose length is not known in advance. open writes a header with
 * the sizes so far, append adds samples and counts their bytes in dataBytes_, and finish goes back
 * to the start and writes the header again with the final count.
 */
#include "platform/headless/wav_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr uint32_t kHeaderBytes = 44;
// The RIFF sizes are 32 bits; beyond that (about 12 hours) samples are dropped.
constexpr uint32_t kLargestData = 0xFFFFFFFFu - kHeaderBytes;

// Low byte first, as WAV wants it, whatever the byte order of the machine.
void put16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void put32(uint8_t* at, uint32_t value) {
  put16(at, static_cast<uint16_t>(value));
  put16(at + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace

bool WavFile::open(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  path_ = path;
  writeHeader();
  return true;
}

void WavFile::append(const int16_t* samples, std::size_t count) {
  if (!file_) return;
  std::array<uint8_t, 2048> bytes;
  // A whole sample must still fit, as the limit is an odd number of bytes. Write errors are not
  // looked at here: they stay on the stream until finish asks for them.
  while (count > 0 && dataBytes_ + 2 <= kLargestData) {
    std::size_t chunk = std::min({count, bytes.size() / 2, static_cast<std::size_t>(kLargestData - dataBytes_) / 2});
    for (std::size_t i = 0; i < chunk; ++i) put16(&bytes[i * 2], static_cast<uint16_t>(samples[i]));
    std::fwrite(bytes.data(), 2, chunk, file_);
    dataBytes_ += static_cast<uint32_t>(chunk * 2);
    samples += chunk;
    count -= chunk;
  }
}

bool WavFile::finish() {
  if (!file_) return true;
  std::fseek(file_, 0, SEEK_SET);
  writeHeader();
  bool failed = std::ferror(file_) != 0;
  // fclose comes first in the expression so that it runs even after an earlier failure.
  failed = std::fclose(file_) != 0 || failed;
  file_ = nullptr;
  if (failed) std::fprintf(stderr, "cannot write all of %s\n", path_.c_str());
  return !failed;
}

void WavFile::writeHeader() {
  std::array<uint8_t, kHeaderBytes> header{};
  std::memcpy(&header[0], "RIFF", 4);
  // The RIFF size leaves out its own field and the four bytes before it: 44 - 8 = 36. With 1000
  // samples it is 2036 and the data size 2000.
  put32(&header[4], 36 + dataBytes_);
  std::memcpy(&header[8], "WAVEfmt ", 8);
  put32(&header[16], 16);  // format chunk size
  put16(&header[20], 1);   // PCM
  put16(&header[22], 1);   // mono
  put32(&header[24], kSampleRate);
  put32(&header[28], kSampleRate * 2);  // bytes a second
  put16(&header[32], 2);                // bytes a frame
  put16(&header[34], 16);               // bits a sample
  std::memcpy(&header[36], "data", 4);
  put32(&header[40], dataBytes_);
  std::fwrite(header.data(), 1, header.size(), file_);
}

}  // namespace pc
