// Any bytes as a notice source: a clear error or a full image, never a read
// or write outside the image.
#include <cstddef>
#include <cstdint>
#include <string>

#include "notice_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  NoticeImage image{};
  std::string error;
  if (!parseNoticeSource(source, image, error) && error.empty()) __builtin_trap();
  return 0;
}
