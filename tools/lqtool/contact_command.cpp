#include "command.h"
#include "source_error.h"

namespace lqtool {

int runContact(const Arguments&) { throw tools::ToolError("contact: not built yet"); }

}  // namespace lqtool
