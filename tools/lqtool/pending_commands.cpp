/*
 * Gives each of these commands a handler that throws a ToolError naming the command, whatever its
 * arguments.
 */
#include "command.h"
#include "source_error.h"

namespace lqtool {

namespace {
// Declared int only so that handlers can return its call; it never returns normally.
int notYet(const char* name) { throw tools::ToolError(std::string(name) + ": not built yet"); }
}  // namespace

int runSong(const Arguments&) { return notYet("song"); }
int runWords(const Arguments&) { return notYet("words"); }
int runLibrary(const Arguments&) { return notYet("library"); }
int runPicture(const Arguments&) { return notYet("picture"); }
int runSheet(const Arguments&) { return notYet("sheet"); }
int runContact(const Arguments&) { return notYet("contact"); }

}  // namespace lqtool
