#pragma once
// The one temporary folder of a fuzzer that reads its input from files: made
// at the first input, removed when the fuzzer ends (libFuzzer leaves through
// exit(), which runs the destructor), so no run leaves folders behind.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

class FuzzFolder {
 public:
  explicit FuzzFolder(const char* name) {
    std::string pattern = "/tmp/lq_fuzz_" + std::string(name) + "_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  void write(const std::string& name, const uint8_t* data, std::size_t size) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }

 private:
  std::string path_;
};

}  // namespace fuzzing
