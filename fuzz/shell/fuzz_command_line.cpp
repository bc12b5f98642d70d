// Any command line: the PC's options taken out, then the game's own words
// read (the save directory, debug, the E word). The save directory stays
// within its buffer, and every message is printable: no control character
// and nothing but whole UTF-8 characters reaches the terminal.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/options.h"
#include "shell/command_line.h"

namespace {

void checkPrintable(const std::string& message) {
  const std::string shown = pc::printableText(message);
  for (std::size_t i = 0; i < shown.size();) {
    char32_t c = 0;
    if (!pc::nextCodePoint(shown, i, c) || c < 0x20 || (c >= 0x7F && c < 0xA0)) std::abort();
  }
}

}  // namespace

// The words of the command line, separated by 0 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words = {"lq3"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());

  const pc::CommandLine line = pc::parseCommandLine(static_cast<int>(argv.size()), argv.data());
  checkPrintable(line.error);
  if (!line.error.empty()) return 0;
  if (line.dosArguments.empty() || line.dosArguments.size() > words.size()) std::abort();
  resetCommandLine();
  std::string error;
  const bool read = readCommandLine(line.dosArguments, error);
  checkPrintable(error);
  if (std::memchr(saveDir, '\0', sizeof saveDir) == nullptr) std::abort();
  if (!read && error.empty()) std::abort();
  return 0;
}
