#pragma once
// Where a player's screenshots go and what they are called.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace pc {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row
};

// The user's pictures folder as `xdg-user-dir PICTURES` names it (the
// user-dirs.dirs file, else XDG_PICTURES_DIR, else the home directory);
// the home directory when that folder does not exist.
std::string picturesFolder();

// One screenshot as two PNG files in `folder`, named by the program and the
// local time: "lq3-2026-12-24-19-40-12.png" with the monitor's picture and
// "lq3-2026-12-24-19-40-12-960x720.png" as the window shows it. A name
// already taken gets "-2", "-3" ... after the time; nothing is overwritten.
// The paths written, or false with the reason.
bool saveScreenshot(const std::string& folder, const std::string& program, std::time_t when, const RgbPicture& picture,
                    const RgbPicture& window, std::vector<std::string>& written, std::string& error);

}  // namespace pc
