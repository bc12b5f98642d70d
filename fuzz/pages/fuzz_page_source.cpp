// Any text as a page set's source, on a layout picked by the first byte:
// either refused with a message, or every text fits its page: printable,
// inside the frame, above the "Press any key" line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "page_source.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

constexpr PageLayout kLayouts[] = {{5, 16, 16, 10}, {10, 16, 16, 10}, {1, 14, 16, 12}, {2, 16, 12, 12}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const PageLayout& layout = kLayouts[data[0] % 4];
  const std::string source(reinterpret_cast<const char*>(data + 1), size - 1);
  PageTexts texts;
  std::string error;
  if (!parsePageSource(source, layout, texts, error)) {
    check(!error.empty());
    return 0;
  }
  check(texts.size() == static_cast<std::size_t>(layout.pages * layout.lines));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    const int row = static_cast<int>(i) % layout.lines;
    for (const char c : text) check(c >= ' ' && c <= '~');
    check(layout.x + 8 * static_cast<int>(text.size()) <= 315);
    check(text.empty() || 16 + layout.step * row + 8 <= 180);
  }
  return 0;
}
