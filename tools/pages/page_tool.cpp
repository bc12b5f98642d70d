// lq_pages SOURCE OUTPUT.cpp SYMBOL PAGES LINES X STEP: writes the page set of
// SOURCE, with its layout, as the PageSetText named SYMBOL
// (menus/page_set_text.h).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "page_source.h"

namespace {

// The text as a C++ string literal.
std::string literal(const std::string& text) {
  // Only the quote and the backslash need escaping, because parsePageSource lets through nothing
  // but printable ASCII. The text a"b becomes "a\"b" in the output.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: lq_pages SOURCE OUTPUT.cpp SYMBOL PAGES LINES X STEP\n");
    return 2;
  }
  // The values follow the member order of PageLayout: pages, lines, x, step.
  const PageLayout layout{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "lq_pages: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream source;
  source << in.rdbuf();
  PageTexts texts;
  std::string error;
  // On success texts holds exactly pages times lines entries, which gives the generated array its
  // size.
  if (!parsePageSource(source.str(), layout, texts, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::ostringstream out;
  // kLines goes into an unnamed namespace so that several generated files can each have one in the
  // same program.
  out << "// Made by lq_pages from " << argv[1]
      << "\n#include \"menus/page_set_text.h\"\n\nnamespace {\nconst char* const kLines[" << texts.size() << "] = {\n";
  for (const std::string& text : texts) out << "    " << literal(text) << ",\n";
  // The layout the text was checked against is written beside it, so both come from the same
  // arguments.
  out << "};\n}  // namespace\n\nconst PageSetText " << argv[3] << "{" << layout.pages << ", " << layout.lines << ", "
      << layout.x << ", " << layout.step << ", kLines};\n";
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  if (!file) {
    std::fprintf(stderr, "lq_pages: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
