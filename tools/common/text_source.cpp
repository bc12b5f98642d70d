/*
 * Cuts source text into lines and words that remember where they stood, and moves whole files in
 * and out of memory. readSourceLines numbers the lines and passes them to splitWords, which gives
 * each word its file, line and column; parseNumber uses that place for its faults. The file
 * helpers have no such place, so they throw a plain ToolError with the path.
 */
#include "text_source.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {

namespace {

// Columns count characters, not the bytes of UTF-8.
int columnOf(std::string_view text, std::size_t offset) {
  int column = 1;
  // UTF-8 continuation bytes are 10xxxxxx and add nothing. In "é b" the b sits at byte 3, after C3
  // A9 20, and gets column 3.
  for (std::size_t i = 0; i < offset; ++i) column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return column;
}

}  // namespace

std::vector<Word> splitWords(const std::string& file, int lineNumber, std::string_view text) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    // A '#' inside a word stays part of it: "a#b" is one word.
    if (text[i] == '#') break;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    words.push_back({std::string(text.substr(start, i - start)), {file, lineNumber, columnOf(text, start)}});
  }
  return words;
}

std::vector<SourceLine> readSourceLines(const std::string& file, std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line;
    for (char c : text.substr(start, end - start))
      if (c != '\r') line += c;
    ++number;
    lines.push_back({number, line, splitWords(file, number, line)});
    start = end + 1;
  }
  return lines;
}

long parseNumber(const Word& word, long low, long high, const std::string& what) {
  long value = 0;
  const char* first = word.text.data();
  const char* last = first + word.text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so "12x" ends short of `last`; empty
  // text and a value too big for long come back as errors.
  if (error != std::errc() || end != last)
    throw SourceError(word.place, what + " must be a whole number, not \"" + word.text + "\"");
  if (value < low || value > high)
    throw SourceError(word.place,
                      what + " " + word.text + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError(path + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves `text` in a failed state, but str() still gives the empty string.
  text << in.rdbuf();
  return text.str();
}

std::vector<std::uint8_t> readBinaryFile(const std::string& path) {
  std::string text = readWholeFile(path);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

void writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that did not open leaves the stream failed as well, so this test covers that too.
  if (!out) throw ToolError(path + ": cannot be written");
}

void writeTextFile(const std::string& path, const std::string& text) {
  writeBinaryFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace tools
