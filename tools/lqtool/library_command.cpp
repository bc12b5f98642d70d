/*
 * Creates, lists and unpacks library files. The first word picks the action, and a word that is
 * none of the three ends in the usage error. Listing and extracting both go through the library's
 * directory, whose entries give each member's offset and length in the file.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "command.h"
#include "library_file.h"
#include "text_source.h"

namespace lqtool {

namespace {

std::string lowerCase(std::string text) {
  // tolower is undefined for negative values other than EOF, so a char above 0x7F must pass
  // through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

int runLibrary(const Arguments& args) {
  const std::string usage = "library create OUT FILE... | library list LIBRARY | library extract LIBRARY DIR [MEMBER]";
  if (args.empty()) throw tools::ToolError("usage: lqtool " + usage);
  if (args[0] == "create") {
    // This check also keeps args.begin() + 2 below within the vector. With no FILE the list is
    // simply empty.
    if (args.size() < 2) throw tools::ToolError("usage: lqtool " + usage);
    std::vector<std::string> files(args.begin() + 2, args.end());
    tools::writeBinaryFile(args[1], tools::createLibraryFromFiles(files, args[1]));
    return 0;
  }
  if (args[0] == "list") {
    expectCount(args, 2, usage);
    for (const tools::LibraryEntryInfo& entry : tools::readLibraryDirectory(tools::readBinaryFile(args[1]), args[1]))
      std::printf("%-12s %10u %10u  %s\n", entry.name.c_str(), entry.offset, entry.length,
                  tools::dosStampText(entry.date, entry.time).c_str());
    return 0;
  }
  if (args[0] == "extract") {
    if (args.size() != 3 && args.size() != 4) throw tools::ToolError("usage: lqtool " + usage);
    // The whole library stays in memory, as each member is cut out of it: offset 100 and length 20
    // give bytes 100 to 119.
    const std::vector<std::uint8_t> bytes = tools::readBinaryFile(args[1]);
    bool found = false;
    // Made before the search, so DIR exists afterwards even when MEMBER is not found. A folder
    // already there is no error.
    std::filesystem::create_directories(args[2]);
    for (const tools::LibraryEntryInfo& entry : tools::readLibraryDirectory(bytes, args[1])) {
      // Both names are lowered, so the case in which MEMBER is typed does not matter.
      if (args.size() == 4 && lowerCase(entry.name) != lowerCase(args[3])) continue;
      found = true;
      // The directory's names are plain 8.3 names (checked when read), safe as file names.
      tools::writeBinaryFile(
          (std::filesystem::path(args[2]) / lowerCase(entry.name)).string(),
          std::vector<std::uint8_t>(bytes.begin() + entry.offset, bytes.begin() + entry.offset + entry.length));
      if (args.size() == 4) break;  // the first of a name is the one the game finds
    }
    // Only a named member can be missing; unpacking an empty library whole is no error.
    if (args.size() == 4 && !found) throw tools::ToolError(args[1] + ": no member " + args[3]);
    return 0;
  }
  throw tools::ToolError("usage: lqtool " + usage);
}

}  // namespace lqtool
