/*
 * Turns a GameRun into a command line, runs it as a child process with its output piped back, and
 * gathers the text and the exit code. runProgram drains the pipes before it waits, because a child
 * blocked on a full pipe would never exit.
 */
#include "game_run.h"

#include <poll.h>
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
    // An empty value drops the option with it, leaving the choice to the program.
    if (value.empty()) return;
    words.push_back(option);
    words.push_back(value);
  };
  add("--data", run.dataDir.string());
  add("--script", run.script.string());
  // Zero is still passed as a limit; only a negative count leaves the option out.
  add("--max-ticks", run.maxTicks >= 0 ? std::to_string(run.maxTicks) : "");
  add("--trace", run.trace.string());
  add("--audio-out", run.audio.string());
  words.insert(words.end(), run.words.begin(), run.words.end());
  return words;
}

// Both streams until the program closes them; each is read as it comes, so
// neither pipe fills while the other waits. Closes both.
void readBoth(int outFd, std::string& out, int errFd, std::string& err) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* into[2] = {&out, &err};
  int open = 2;
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: a closed pipe may report only a hang-up, and
      // the read then returns 0.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // poll skips negative descriptors, so the other stream can go on alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) ::close(fd.fd);
}

}  // namespace

GameResult runGame(const GameRun& run) { return runProgram(commandWords(run), run.workDir, run.errorsIntoOutput); }

GameResult runProgram(const std::vector<std::string>& words, const fs::path& workDir, bool errorsIntoOutput) {
  GameResult result;
  std::vector<char*> argv;
  // The pointers borrow from words, which stays unchanged until the child has started.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  int outPipe[2], errPipe[2];
  if (::pipe(outPipe) != 0) return {-1, "", "cannot make a pipe"};
  if (::pipe(errPipe) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return {-1, "", "cannot make a pipe"};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(errorsIntoOutput ? outPipe[1] : errPipe[1], STDERR_FILENO);
    for (int end : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(end);
    // The directory changes first, so a relative program path is looked up from workDir. _exit
    // keeps the child from flushing stdio buffers copied from the parent.
    if (!workDir.empty() && ::chdir(workDir.c_str()) != 0) ::_exit(126);
    ::execv(argv[0], argv.data());
    std::perror(argv[0]);
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // The parent has closed its write ends by now; with one still open, readBoth would never see the
  // end of a stream.
  if (child < 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    return {-1, "", "cannot start " + words[0]};
  }
  readBoth(outPipe[0], result.output, errPipe[0], result.errors);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace lqtest
