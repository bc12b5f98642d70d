// lq_notice SOURCE OUTPUT.cpp SYMBOL: writes the notice screen of SOURCE as a
// C++ array named SYMBOL.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "notice_source.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lq_notice SOURCE OUTPUT.cpp SYMBOL\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "lq_notice: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream source;
  source << in.rdbuf();
  NoticeImage image{};
  std::string error;
  // Parsing comes before the output is opened, so a faulty source leaves an existing OUTPUT as it
  // was.
  if (!parseNoticeSource(source.str(), image, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::ostringstream out;
  // The extern declaration is needed because a const array at namespace scope is otherwise local
  // to its file in C++, and other files could not link to it.
  out << "// Made by lq_notice from " << argv[1] << "\n#include <cstdint>\n\nextern const uint8_t " << argv[3]
      << "[];\nconst uint8_t " << argv[3] << "[" << image.size() << "] = {";
  // The cast makes the stream print a number; a uint8_t would come out as a raw character. A new
  // line starts every 20 values.
  for (std::size_t i = 0; i < image.size(); ++i) out << (i % 20 == 0 ? "\n   " : "") << ' ' << int(image[i]) << ',';
  out << "\n};\n";
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  if (!file) {
    std::fprintf(stderr, "lq_notice: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
