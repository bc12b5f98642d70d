// words teacher LIST SHIPPED OUT: the shipped episode in SHIPPED with the
// teacher's words and pictures in place of its own, as the directory OUT,
// and a contact sheet of the pictures beside the list. Everything is built
// and checked first: a fault writes nothing.
#include <cstdio>
#include <filesystem>

#include "command.h"
#include "contact_sheet.h"
#include "png_file.h"
#include "teacher_list.h"
#include "text_source.h"

namespace lqtool {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "teacher-words.txt";  // a copy of the list: OUT is ours to replace

std::string episodeOf(const fs::path& shipped) {
  for (const char* suffix : {"lq3", "lq2"})
    if (fs::is_regular_file(shipped / (std::string(suffix) + ".1"))) return suffix;
  throw tools::ToolError(shipped.string() + " holds no episode (neither lq3.1 nor lq2.1)");
}

void checkOut(const fs::path& out) {
  if (!fs::exists(out)) return;
  if (fs::is_directory(out) && (fs::is_empty(out) || fs::exists(out / kMarker))) return;
  throw tools::ToolError(out.string() + " is there already and was not made by lqtool words teacher");
}

// The episode's own files but the words, the word pictures and how to say them.
void copyShipped(const fs::path& shipped, const fs::path& into, const std::string& suffix) {
  for (const auto& entry : fs::directory_iterator(shipped)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind(suffix + ".", 0) != 0) continue;  // not players' files
    if (name == suffix + ".2" || name == suffix + ".3" || name == suffix + ".say") continue;
    fs::copy_file(entry.path(), into / name);
  }
}

fs::path contactPath(const fs::path& list) {
  fs::path sheet = list;
  sheet.replace_filename(list.stem().string() + "-pictures.png");
  return sheet;
}

}  // namespace

int runTeacherWords(const Arguments& args) {
  expectCount(args, 4, "words teacher LIST SHIPPED-DATA OUT");
  const fs::path list = args[1], shipped = args[2], out = args[3];
  const std::string text = tools::readWholeFile(list.string());
  const std::vector<tools::WordEntry> entries = tools::readTeacherList(list.string(), text);
  const std::string suffix = episodeOf(shipped);
  const tools::BuiltWords built =
      tools::buildWordEntries(entries, list.parent_path(), suffix, tools::kMinWords, list.string());
  const tools::RgbaPicture sheet = tools::contactSheet(built.library, list.string());
  checkOut(out);

  fs::path fresh = out;
  fresh += ".new";
  fs::remove_all(fresh);
  fs::create_directories(fresh);
  copyShipped(shipped, fresh, suffix);
  tools::writeBinaryFile((fresh / (suffix + ".3")).string(), built.wordsFile);
  tools::writeBinaryFile((fresh / (suffix + ".2")).string(), built.library);
  tools::writeTextFile((fresh / (suffix + ".say")).string(), built.pronunciations);
  tools::writeTextFile((fresh / kMarker).string(), text);
  fs::remove_all(out);
  fs::rename(fresh, out);
  tools::writePng(contactPath(list).string(), sheet);
  std::printf("%zu words in %s; start the game on them with: %s --data %s\n", entries.size(), out.string().c_str(),
              suffix.c_str(), out.string().c_str());
  return 0;
}

}  // namespace lqtool
