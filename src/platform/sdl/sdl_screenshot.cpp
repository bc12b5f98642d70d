/*
 * Hands the pictures to a thread that writes the files and reports the outcome on stderr. A new
 * save joins the one before it, so saves never overlap, and the destructor joins too, so no thread
 * outlives its owner.
 */
#include "platform/sdl/sdl_screenshot.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/code_page.h"

namespace pc {

void ScreenshotWriter::save(const std::string& program, RgbPicture picture, RgbPicture window) {
  finish();  // the ones before are long done: a PNG takes milliseconds
  // Read before the thread starts, so the time passed on is that of the call, not of the writing.
  const std::time_t now = std::time(nullptr);
  writers_.emplace_back([program, now, picture = std::move(picture), window = std::move(window)] {
    std::vector<std::string> written;
    std::string error;
    if (saveScreenshot(picturesFolder(), program.empty() ? "screenshot" : program, now, picture, window, written,
                       error)) {
      std::fprintf(stderr, "Screenshot saved: %s and %s\n", printableText(written[0]).c_str(),
                   printableText(written[1]).c_str());
    } else {
      std::fprintf(stderr, "No screenshot saved: %s\n", printableText(error).c_str());
    }
  });
}

void ScreenshotWriter::finish() {
  for (std::thread& writer : writers_) writer.join();
  writers_.clear();
}

}  // namespace pc
