#pragma once
// A 48 kHz mono 16-bit WAV file written as the samples come; its sizes are
// filled in when it is finished.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace pc {

class WavFile {
 public:
  WavFile() = default;
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;
  ~WavFile() { finish(); }

  bool open(const std::string& path, std::string& error);
  void append(const int16_t* samples, std::size_t count);
  bool finish();  // writes the sizes and closes; false when some write failed. Again does nothing

 private:
  void writeHeader();

  std::string path_;
  std::FILE* file_ = nullptr;
  uint32_t dataBytes_ = 0;
};

}  // namespace pc
