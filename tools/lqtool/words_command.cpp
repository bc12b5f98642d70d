/*
 * Compiles a word list into its words file and library, or hands over to the teacher's variant.
 */
#include "command.h"
#include "text_source.h"
#include "word_list.h"

namespace lqtool {

int runWords(const Arguments& args) {
  const std::string usage =
      "words compile SOURCE WORDSFILE LIBRARY SUFFIX [SAYFILE] | words teacher LIST SHIPPED-DATA OUT";
  // Passes the arguments whole, since runTeacherWords counts "teacher" among its four.
  if (!args.empty() && args[0] == "teacher") return runTeacherWords(args);
  if ((args.size() != 5 && args.size() != 6) || args[0] != "compile") throw tools::ToolError("usage: lqtool " + usage);
  tools::BuiltWords built = tools::buildWords(args[1], tools::readWholeFile(args[1]), args[4]);
  tools::writeBinaryFile(args[2], built.wordsFile);
  tools::writeBinaryFile(args[3], built.library);
  // The pronunciations are written only when SAYFILE was given.
  if (args.size() == 6) tools::writeTextFile(args[5], built.pronunciations);
  return 0;
}

}  // namespace lqtool
