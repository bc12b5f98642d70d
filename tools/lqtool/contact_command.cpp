#include "command.h"
#include "contact_sheet.h"
#include "png_file.h"
#include "text_source.h"

namespace lqtool {

int runContact(const Arguments& args) {
  expectCount(args, 2, "contact LIBRARY OUT.png");
  tools::writePng(args[1], tools::contactSheet(tools::readBinaryFile(args[0]), args[0]));
  return 0;
}

}  // namespace lqtool
