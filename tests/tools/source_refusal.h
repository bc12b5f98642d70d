#pragma once
// The check every source reader's refusals share: the error names the place
// in the source and says why.
#include <gtest/gtest.h>

#include <string>

#include "source_error.h"

namespace tools_test {

// Runs `read`, which must throw a SourceError at `line` and `column` whose
// message holds `message`; `what` names the case if it is accepted instead.
template <typename Read>
void expectRefused(const std::string& what, Read read, int line, int column, const std::string& message) {
  try {
    read();
    ADD_FAILURE() << what << ": accepted";
  } catch (const tools::SourceError& error) {
    EXPECT_EQ(error.place().line, line) << error.what();
    EXPECT_EQ(error.place().column, column) << error.what();
    EXPECT_NE(error.message().find(message), std::string::npos) << error.what();
  }
}

// One case of a table of sources to refuse.
struct BadSource {
  const char* what;
  const char* text;
  int line, column;
  const char* message;
};

template <typename Read>
void expectRefused(const BadSource& bad, Read read) {
  expectRefused(bad.what, read, bad.line, bad.column, bad.message);
}

}  // namespace tools_test
