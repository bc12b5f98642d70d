#pragma once
// The window's screenshot key: the pictures are copied when it is pressed,
// and the PNG files made on a thread of their own, so the game's next frame
// is not late. Nothing is shown in the window; a line in the terminal says
// where the files went.
#include <string>
#include <thread>
#include <vector>

#include "platform/screenshot_files.h"

namespace pc {

class ScreenshotWriter {
 public:
  ScreenshotWriter() = default;
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;
  ~ScreenshotWriter() { finish(); }

  void save(const std::string& program, RgbPicture picture, RgbPicture window);
  void finish();  // waits for the files still being written

 private:
  std::vector<std::thread> writers_;
};

}  // namespace pc
