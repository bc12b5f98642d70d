/*
 * Chooses the pictures folder and saves a screenshot there as two PNG files, the picture and the
 * window's view of it. saveScreenshot() first claims a pair of free names by creating both files
 * empty, then writes the pictures over them. If a step fails it removes the files it made, so a
 * pair is either complete or gone.
 */
#include "platform/screenshot_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/headless/png_file.h"
#include "platform/joined_text.h"

namespace pc {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The folder of a line XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute
// path), the form the desktop writes into user-dirs.dirs.
bool folderOfLine(const std::string& line, const std::string& home, std::string& folder) {
  const std::string key = "XDG_PICTURES_DIR=\"";
  // The key ends in a quote itself, so the length check makes sure that the closing quote is a
  // second one.
  if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') return false;
  std::string value = line.substr(key.size(), line.size() - key.size() - 1);
  // Only a leading $HOME is replaced: with a home of /root, "$HOME/Pictures" becomes
  // "/root/Pictures". A path that is still relative is refused below.
  if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
  if (value.empty() || value.front() != '/') return false;
  folder = value;
  return true;
}

std::string configuredFolder(const std::string& home) {
  std::string config = environment("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line, folder;
  while (std::getline(in, line)) folderOfLine(line, home, folder);  // the last one counts
  // The variable counts only when the file is missing or has no usable line.
  if (folder.empty()) folder = environment("XDG_PICTURES_DIR");
  return folder;
}

// Takes the name for this process: a file made empty with O_EXCL, so two
// games saving in the same second do not write over each other.
bool claim(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string timeStamp(std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H-%M-%S", &local);
  return text;
}

}  // namespace

std::string picturesFolder() {
  const std::string home = environment("HOME");
  const std::string folder = configuredFolder(home);
  std::error_code ignored;
  // With the error code a folder that cannot be examined counts as absent instead of throwing.
  if (!folder.empty() && std::filesystem::is_directory(folder, ignored)) return folder;
  return home.empty() ? "." : home;
}

bool saveScreenshot(const std::string& folder, const std::string& program, std::time_t when, const RgbPicture& picture,
                    const RgbPicture& window, std::vector<std::string>& written, std::string& error) {
  written.clear();
  const std::string base = joinedText(folder, "/", program, "-", timeStamp(when));
  const std::string size = joinedText("-", std::to_string(window.width), "x", std::to_string(window.height));
  std::string first, second;
  // Both names of a pair carry the same number, so if either is taken the next number is tried for
  // both: "-2", "-3" and so on.
  for (int number = 1;; ++number) {
    const std::string stem = number == 1 ? base : joinedText(base, "-", std::to_string(number));
    first = stem + ".png";
    second = stem + size + ".png";
    if (claim(first)) {
      if (claim(second)) break;
      // unlink() may change errno, and the test below needs the reason why the second claim
      // failed.
      const int reason = errno;
      ::unlink(first.c_str());
      errno = reason;
    }
    // Only a name already taken is worth another try; any other failure, such as a folder without
    // write permission, would repeat. The limit ends the search after 1000 names.
    if (errno != EEXIST || number == 1000) {
      error = joinedText("cannot write in ", folder, ": ", std::strerror(errno));
      return false;
    }
  }
  for (const auto& [path, shot] : {std::pair{first, &picture}, std::pair{second, &window}}) {
    if (!writeRgbPng(path, shot->width, shot->height, shot->rgb.data(), error)) {
      ::unlink(first.c_str());
      ::unlink(second.c_str());
      // The first path may already be listed although its file has just been removed.
      written.clear();
      error = joinedText(path, ": ", error);
      return false;
    }
    written.push_back(path);
  }
  return true;
}

}  // namespace pc
