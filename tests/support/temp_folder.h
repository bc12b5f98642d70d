#pragma once
// A fresh folder for one test, named after it, removed when the test ends
// however it ends (a failed assertion leaves the test through here too).
#include <filesystem>
#include <string>

namespace lqtest {

class TempFolder {
 public:
  // `tag` tells apart several folders of one test.
  explicit TempFolder(const std::string& tag = "");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  // A file in it, as a string: most callers build names and commands with it.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace lqtest
