#pragma once
// A teacher's own word list: the lines of an episode's word list, each word
// with an emoji or a PNG file for its picture (and maybe a second), read
// whole and checked before anything is built from it.
#include <string>
#include <string_view>
#include <vector>

#include "word_list.h"

namespace tools {

// Pictures are looked for relative to the list's folder. Every fault is a
// SourceError at its place: a word of more than seven letters, a letter
// outside a to z, a picture file that is missing or is not a PNG.
std::vector<WordEntry> readTeacherList(const std::string& file, std::string_view text);

}  // namespace tools
