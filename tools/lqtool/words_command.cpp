#include "command.h"
#include "text_source.h"
#include "word_list.h"

namespace lqtool {

int runWords(const Arguments& args) {
  const std::string usage = "words compile SOURCE WORDSFILE LIBRARY SUFFIX";
  if (args.size() != 5 || args[0] != "compile") throw tools::ToolError("usage: lqtool " + usage);
  tools::BuiltWords built = tools::buildWords(args[1], tools::readWholeFile(args[1]), args[4]);
  tools::writeBinaryFile(args[2], built.wordsFile);
  tools::writeBinaryFile(args[3], built.library);
  return 0;
}

}  // namespace lqtool
