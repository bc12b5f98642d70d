#include "game_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "built_game.h"

namespace lqtest {
namespace {

std::vector<std::string> commandWords(const GameRun& run) {
  std::vector<std::string> words = {builtProgram(run.episode).string(), "--headless"};
  auto add = [&](const char* option, const std::string& value) {
    if (value.empty()) return;
    words.push_back(option);
    words.push_back(value);
  };
  add("--data", run.dataDir.string());
  add("--script", run.script.string());
  add("--max-ticks", run.maxTicks >= 0 ? std::to_string(run.maxTicks) : "");
  add("--trace", run.trace.string());
  add("--audio-out", run.audio.string());
  words.insert(words.end(), run.words.begin(), run.words.end());
  return words;
}

}  // namespace

GameResult runGame(const GameRun& run) {
  GameResult result;
  const std::vector<std::string> words = commandWords(run);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    result.output = "cannot make a pipe";
    return result;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    if (!run.workDir.empty() && ::chdir(run.workDir.c_str()) != 0) ::_exit(126);
    ::execv(argv[0], argv.data());
    std::perror(argv[0]);
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  if (child < 0) {
    ::close(pipeEnds[0]);
    result.output = "cannot start " + words[0];
    return result;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n > 0) {
      result.output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace lqtest
