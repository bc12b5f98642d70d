/*
 * Turns trace text into a list of whole-state frames and finds where two such lists part. The
 * reader carries one frame from line to line, applies a line's changes to it and appends a copy,
 * so a stored frame is complete although its line names just the changes. The parsing helpers
 * share a position in the line, and each moves it past what it has consumed. The comparison walks
 * both lists by index, and looks at their lengths only when the frames they share agree.
 */
#include "trace_file.h"

#include <charconv>
#include <sstream>

namespace lqtest {
namespace {

// A difference report lists at most this many names.
constexpr std::size_t kNamesShown = 20;

// from_chars stops at the first character it cannot use and still reports success, so the end
// check is what refuses "12x". In that case `value` has already become 12 although the result is
// false.
bool readNumber(std::string_view text, int64_t& value) {
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && status == std::errc() && end == text.data() + text.size();
}

// The word at `at`, up to the next space; `at` moves past it.
std::string_view word(std::string_view line, std::size_t& at) {
  // With no space left, find gives npos and min turns it into the end of the line. Two spaces in a
  // row yield an empty word.
  const std::size_t end = std::min(line.find(' ', at), line.size());
  std::string_view found = line.substr(at, end - at);
  at = end < line.size() ? end + 1 : end;
  return found;
}

// A value as a dump writes it: a quoted text (escapes kept as written) or
// anything up to the next space.
bool value(std::string_view line, std::size_t& at, std::string& out) {
  if (at >= line.size() || line[at] != '"') {
    out = std::string(word(line, at));
    return true;
  }
  // A backslash steps over the character after it, so an escaped quote does not end the text. A
  // backslash at the very end pushes `end` one past the line's size, which is why the next test
  // uses >=.
  std::size_t end = at + 1;
  while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
  if (end >= line.size()) return false;
  out = std::string(line.substr(at, end + 1 - at));
  at = end + 1;
  if (at < line.size()) {
    // A closing quote must meet a space or the end of the line: a="x"b=2 is refused.
    if (line[at] != ' ') return false;
    ++at;
  }
  return true;
}

// `frame` must come in holding the state after the line before. An empty result means success;
// after a failure the frame may be partly changed.
std::string readLine(std::string_view line, TraceFrame& frame) {
  std::size_t at = 0;
  // The order of these tests matters: each word() call moves `at` on to the next one.
  if (word(line, at) != "frame" || !readNumber(word(line, at), frame.number) || word(line, at) != "tick" ||
      !readNumber(word(line, at), frame.tick))
    return "expected \"frame N tick T\"";
  while (at < line.size()) {
    if (line[at] == '-') {
      ++at;
      frame.values.erase(std::string(word(line, at)));
      continue;
    }
    const std::size_t equals = line.find('=', at);
    if (equals == std::string_view::npos) return "expected name=value at column " + std::to_string(at + 1);
    const std::string name(line.substr(at, equals - at));
    at = equals + 1;
    if (!value(line, at, frame.values[name])) return "an unfinished text for " + name;
  }
  return {};
}

std::string frameName(const TraceFrame& frame) {
  return "frame " + std::to_string(frame.number) + " (tick " + std::to_string(frame.tick) + ")";
}

}  // namespace

// An empty text succeeds with no frames. After a failure `frames` keeps those read before the bad
// line.
bool readTrace(const std::string& text, std::vector<TraceFrame>& frames, std::string& error) {
  frames.clear();
  std::istringstream lines(text);
  std::string line;
  TraceFrame frame;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string problem = readLine(line, frame);
    if (!problem.empty()) {
      error = "trace line " + std::to_string(number) + ": " + problem;
      return false;
    }
    // Stores a copy, since the next line goes on changing the same frame.
    frames.push_back(frame);
  }
  return true;
}

std::string firstTraceDifference(const std::vector<TraceFrame>& expected, const std::vector<TraceFrame>& actual,
                                 bool commonNamesOnly) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    const TraceFrame& want = expected[i];
    const TraceFrame& got = actual[i];
    std::vector<std::string> differences;
    auto compare = [&](const std::string& name, const std::string& wanted, const std::string& found) {
      if (wanted != found) differences.push_back(name + ": expected " + wanted + ", got " + found);
    };
    compare("tick", std::to_string(want.tick), std::to_string(got.tick));
    for (const auto& [name, wanted] : want.values) {
      auto found = got.values.find(name);
      if (found != got.values.end())
        compare(name, wanted, found->second);
      else if (!commonNamesOnly)
        compare(name, wanted, "(none)");
    }
    // The loop above covered the names both hold, so this one adds just those missing from `want`
    // and reports no name twice.
    for (const auto& [name, found] : got.values)
      if (!want.values.count(name) && !commonNamesOnly) compare(name, "(none)", found);
    if (differences.empty()) continue;
    std::string report = "first difference at " + frameName(want) + ", " + std::to_string(differences.size()) +
                         (differences.size() == 1 ? " value:" : " values:");
    for (std::size_t k = 0; k < differences.size() && k < kNamesShown; ++k) report += "\n  " + differences[k];
    if (differences.size() > kNamesShown)
      report += "\n  and " + std::to_string(differences.size() - kNamesShown) + " more";
    return report;
  }
  if (expected.size() == actual.size()) return {};
  const bool shorter = actual.size() < expected.size();
  // The sizes differ here, so the longer list has an entry at the shorter one's size: 3 expected
  // and 2 actual frames pick expected[2].
  const TraceFrame& next = shorter ? expected[actual.size()] : actual[expected.size()];
  return "the run has " + std::to_string(actual.size()) + " frames, the reference " + std::to_string(expected.size()) +
         ": the " + (shorter ? "reference" : "run") + " goes on with " + frameName(next);
}

}  // namespace lqtest
