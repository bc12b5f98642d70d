#pragma once
// Errors the tools report: a plain message, or one tied to a place in a source file.
#include <stdexcept>
#include <string>

namespace tools {

class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourcePlace {
  std::string file;
  int line = 0;    // 1-based; 0 when the whole file is meant
  int column = 0;  // 1-based; 0 when the whole line is meant
};

// Reads "file:line:column: message", the form editors jump to.
class SourceError : public ToolError {
 public:
  SourceError(const SourcePlace& place, const std::string& message);
  const SourcePlace& place() const { return place_; }
  const std::string& message() const { return message_; }

 private:
  SourcePlace place_;
  std::string message_;
};

}  // namespace tools
