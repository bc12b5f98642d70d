#pragma once
// The readable sources share one shape: lines of blank-separated words, '#'
// starting a comment. These helpers split them and keep every word's place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source_error.h"

namespace tools {

struct Word {
  std::string text;
  SourcePlace place;
};

struct SourceLine {
  int number = 0;           // 1-based
  std::string text;         // without its line end
  std::vector<Word> words;  // comment removed
};

// Splits a whole source into lines; carriage returns are dropped.
std::vector<SourceLine> readSourceLines(const std::string& file, std::string_view text);

// Splits one line into words at blanks and tabs; '#' at the start of a word ends the line.
std::vector<Word> splitWords(const std::string& file, int lineNumber, std::string_view text);

// A whole number in [low, high] or a SourceError at the word naming what it is.
long parseNumber(const Word& word, long low, long high, const std::string& what);

// The file's whole contents, or a ToolError naming it.
std::string readWholeFile(const std::string& path);
std::vector<std::uint8_t> readBinaryFile(const std::string& path);
void writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace tools
