#pragma once
// One subcommand of lqtool: its words after the subcommand's name; the result is the exit code.
#include <string>
#include <vector>

namespace lqtool {

using Arguments = std::vector<std::string>;

int runLevel(const Arguments& args);
int runSong(const Arguments& args);
int runWords(const Arguments& args);
int runTeacherWords(const Arguments& args);  // words teacher ...
int runLibrary(const Arguments& args);
int runPicture(const Arguments& args);
int runContact(const Arguments& args);
int runIcon(const Arguments& args);

// Throws a ToolError with the usage text when the count is wrong.
void expectCount(const Arguments& args, std::size_t count, const std::string& usage);

}  // namespace lqtool
