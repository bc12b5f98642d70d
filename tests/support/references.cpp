/*
 * Compares the files of a run with their stored counterparts, or replaces the stored ones when a
 * refresh is asked for. Screenshots are judged by decoded pixels, anything else as trace text.
 * Messages follow the name order of the produced map, and stored files the run no longer makes
 * come last.
 */
#include "references.h"

#include <cstdlib>
#include <cstring>

#include "built_game.h"
#include "png_image.h"
#include "trace_file.h"

namespace lqtest {
namespace {

const char* const kHowToRefresh = "(after an intended change: LQ_UPDATE_REFERENCES=1 ctest)";

// Equal bytes settle it without parsing; the frames are read only to say where the texts part.
std::string traceDifference(const fs::path& reference, const fs::path& produced) {
  const std::string expectedText = readAll(reference), actualText = readAll(produced);
  if (expectedText == actualText) return {};
  std::vector<TraceFrame> expected, actual;
  std::string error;
  if (!readTrace(expectedText, expected, error)) return "the stored " + error;
  if (!readTrace(actualText, actual, error)) return "the run's " + error;
  const std::string difference = firstTraceDifference(expected, actual);
  // Differing bytes remain a disagreement even when the parsed frames match.
  return difference.empty() ? "the same frames, written differently" : difference;
}

std::string pictureDifference(const fs::path& reference, const fs::path& produced) {
  RgbImage expected, actual;
  std::string error;
  if (!readPng(reference, expected, error)) return "the stored picture: " + error;
  if (!readPng(produced, actual, error)) return "the run's picture: " + error;
  return pixelDifference(expected, actual);
}

std::string difference(const fs::path& reference, const fs::path& produced) {
  // Checked first, so a file missing on both sides is put down to the run.
  if (!fs::exists(produced)) return "the run did not write it";
  if (!fs::exists(reference)) return "no stored reference";
  return reference.extension() == ".png" ? pictureDifference(reference, produced)
                                         : traceDifference(reference, produced);
}

void store(const fs::path& referenceDir, const std::map<std::string, fs::path>& produced) {
  fs::create_directories(referenceDir);
  // Goes by the listed names, not by what was written: a listed file the run failed to write keeps
  // its old reference.
  for (const auto& entry : fs::directory_iterator(referenceDir))
    if (!produced.count(entry.path().filename().string())) fs::remove(entry.path());
  // copy_file would throw on a missing source; compareWithReferences reports that file after the
  // copying.
  for (const auto& [name, file] : produced)
    if (fs::exists(file)) fs::copy_file(file, referenceDir / name, fs::copy_options::overwrite_existing);
}

}  // namespace

// Only the exact value "1" counts, so "0", "yes" or an empty value still compares.
bool updatingReferences() {
  const char* update = std::getenv("LQ_UPDATE_REFERENCES");
  return update && std::strcmp(update, "1") == 0;
}

std::vector<std::string> compareWithReferences(const fs::path& referenceDir,
                                               const std::map<std::string, fs::path>& produced) {
  std::vector<std::string> problems;
  if (updatingReferences()) {
    store(referenceDir, produced);
    for (const auto& [name, file] : produced)
      if (!fs::exists(file)) problems.push_back(name + ": the run did not write it");
    return problems;
  }
  for (const auto& [name, file] : produced) {
    const std::string found = difference(referenceDir / name, file);
    if (!found.empty()) problems.push_back((referenceDir / name).string() + ": " + found + " " + kHowToRefresh);
  }
  // directory_iterator throws on a missing folder. In that case the loop above has already
  // reported each produced file.
  if (fs::is_directory(referenceDir))
    for (const auto& entry : fs::directory_iterator(referenceDir))
      if (!produced.count(entry.path().filename().string()))
        problems.push_back(entry.path().string() + ": stored, but the run no longer makes it " + kHowToRefresh);
  return problems;
}

}  // namespace lqtest
