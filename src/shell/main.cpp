#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/code_page.h"
#include "platform/host_factory.h"
#include "platform/machine.h"
#include "shell/demo_session.h"
#include "shell/entry.h"

namespace {

// Without --data the episode's data is read, once installed, from the data
// folder beside the program's own, else from the build tree it was made in;
// failing both, from the working directory.
std::string defaultDataDirectory() {
  namespace fs = std::filesystem;
  std::error_code ignored;
#ifdef LQ_INSTALLED_DATA_DIR
  // An installed copy first: one built on this machine must not read the
  // build tree it came from.
  fs::path self = fs::read_symlink("/proc/self/exe", ignored);
  if (!ignored) {
    fs::path installed = self.parent_path() / LQ_INSTALLED_DATA_DIR;
    if (fs::is_directory(installed, ignored)) return installed.lexically_normal().string();
  }
#endif
#ifdef LQ_DEFAULT_DATA_DIR
  if (fs::is_directory(LQ_DEFAULT_DATA_DIR, ignored)) return LQ_DEFAULT_DATA_DIR;
#endif
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  pc::CommandLine line = pc::parseCommandLine(argc, argv);
  if (line.help) {
    std::fputs(pc::commandLineHelp().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("%s %s\n", LQ_PROGRAM, LQ_VERSION);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "%s\n%s", pc::printableText(line.error).c_str(), pc::commandLineHelp().c_str());
    return 2;
  }
  if (line.host.dataDir.empty()) line.host.dataDir = defaultDataDirectory();
  line.host.programName = LQ_PROGRAM;
  // Messages name the directory in full, wherever the program was started.
  std::error_code ignored;
  line.host.dataDir = std::filesystem::absolute(line.host.dataDir, ignored).lexically_normal().string();
  const pc::DemoOptions& demo = line.demo;
  demoSession.kind = !demo.play.empty()     ? DemoSessionKind::play
                     : !demo.time.empty()   ? DemoSessionKind::time
                     : !demo.record.empty() ? DemoSessionKind::record
                                            : DemoSessionKind::none;
  demoSession.file = demo.play + demo.time + demo.record;
  demoSession.level = demo.level;
  if (const std::string problem = settleDemoFile(demoSession, line.host.dataDir); !problem.empty()) {
    std::fprintf(stderr, "%s\n", pc::printableText(problem).c_str());
    return 2;
  }
  std::string error;
  auto host = pc::makeHost(line.host, error);
  if (!host) {
    std::fprintf(stderr, "%s\n", pc::printableText(error).c_str());
    return 2;
  }
  pc::installHost(host.get());
  pc::closeOnEndSignals();
  runProgram(line.dosArguments);
}
