/*
 * Turns a place and a message into the one text a located error is thrown with; place() and
 * message() still give the parts unjoined.
 */
#include "source_error.h"

#include "platform/joined_text.h"

namespace tools {

namespace {
std::string describe(const SourcePlace& place, const std::string& message) {
  std::string text = place.file;
  if (place.line > 0) text += pc::joinedText(":", std::to_string(place.line));
  // A column without a line is dropped.
  if (place.line > 0 && place.column > 0) text += pc::joinedText(":", std::to_string(place.column));
  return pc::joinedText(text, ": ", message);
}
}  // namespace

SourceError::SourceError(const SourcePlace& place, const std::string& message)
    : ToolError(describe(place, message)), place_(place), message_(message) {}

}  // namespace tools
