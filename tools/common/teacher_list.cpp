/*
 * Reads a teacher's list in three passes: the picture names over the whole text, then the words
 * through parseWordList, then the picture files on disk. The first fault throws, so a returned
 * list has passed all three. The name pass has work of its own, because parseWordList also takes
 * .txt and .screen pictures, which are refused here.
 */
#include "teacher_list.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "text_source.h"

namespace tools {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string withoutOptions(const std::string& text) { return text.substr(0, text.find(':')); }

// Anything with a dot is a file: only a PNG will do.
void refuseOtherFiles(const std::string& file, std::string_view text) {
  for (const SourceLine& line : readSourceLines(file, text)) {
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      const Word& word = line.words[i];
      const std::string name = withoutOptions(word.text);
      if (word.text.rfind("say=", 0) == 0 || name.find('.') == std::string::npos) continue;
      if (!endsWith(name, ".png"))
        throw SourceError(word.place, name + " is not a PNG picture; a picture is an emoji or a .png file");
    }
  }
}

bool startsAsPng(const std::filesystem::path& path) {
  constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<char, 8> start{};
  std::ifstream in(path, std::ios::binary);
  // A file shorter than eight bytes fails the read and so is no PNG.
  if (!in.read(start.data(), start.size())) return false;
  // Plain char may be signed, and 0x89 would then compare as a negative number; hence the cast.
  for (std::size_t i = 0; i < start.size(); ++i)
    if (static_cast<unsigned char>(start[i]) != kSignature[i]) return false;
  return true;
}

}  // namespace

std::vector<WordEntry> readTeacherList(const std::string& file, std::string_view text) {
  refuseOtherFiles(file, text);
  // The 1 replaces the usual least count of 16: one word will do, but an empty list is refused.
  std::vector<WordEntry> entries = parseWordList(file, text, 1);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  for (const WordEntry& entry : entries) {
    for (const WordPicture& picture : entry.pictures) {
      if (picture.file.empty()) continue;
      const std::filesystem::path path = folder / picture.file;
      std::error_code error;
      // With the error code, a path that cannot be examined counts as missing instead of throwing
      // an error that has no place in the list.
      if (!std::filesystem::is_regular_file(path, error))
        throw SourceError(picture.place, "cannot find the picture " + picture.file);
      if (!startsAsPng(path)) throw SourceError(picture.place, picture.file + " is not a PNG picture");
    }
  }
  return entries;
}

}  // namespace tools
