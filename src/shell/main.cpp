#include <cstdio>

#include "platform/machine.h"
#include "platform/options.h"
#include "shell/entry.h"

int main(int argc, char** argv) {
  pc::CommandLine line = pc::parseCommandLine(argc, argv);
  if (line.help) {
    std::fputs(pc::commandLineHelp().c_str(), stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "%s\n%s", line.error.c_str(), pc::commandLineHelp().c_str());
    return 2;
  }
  std::string error;
  auto host = pc::makeHost(line.host, error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  pc::installHost(host.get());
  runProgram(line.dosArguments);
}
