#include "proof_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "bot_player.h"

namespace bot {
namespace {

// The ways a deal is tried, one after another until one wins: seeds, each
// with a longer look ahead, and after the first a player who pours slime on
// every Murkle he sees ahead rather than keep it.
struct Try {
  int seed, budget;
  bool hunt;
};
constexpr Try kTries[] = {{1, 16, false}, {1, 16, true}, {2, 24, false}, {3, 32, false}, {4, 40, false}};

struct Copy {
  pid_t pid = -1;
  int from = -1;  // the pipe the copy writes its proof into
};

// A copy of the process shares the position in each open file with the
// others, and the game keeps its libraries open: copies that play side by
// side open their files again, each at the position it had.
void ownFilePositions() {
  DIR* fds = opendir("/proc/self/fd");
  if (fds == nullptr) return;
  std::vector<int> open;
  while (const dirent* entry = readdir(fds))
    if (entry->d_name[0] != '.') open.push_back(std::atoi(entry->d_name));
  closedir(fds);
  for (int fd : open) {
    struct stat status;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) continue;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    const int again = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), flags & (O_ACCMODE | O_APPEND));
    if (again < 0) continue;
    if (lseek(again, at, SEEK_SET) == at) dup3(again, fd, fcntl(fd, F_GETFD) & FD_CLOEXEC ? O_CLOEXEC : 0);
    close(again);
  }
}

// A copy of the process that does `work` and hands back what it proved.
Copy startCopy(const std::function<DealProof()>& work) {
  std::fflush(stdout);
  std::fflush(stderr);
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t pid = forkCopy();
  if (pid == 0) {
    close(ends[0]);
    const DealProof proof = work();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(write(ends[1], &proof, sizeof proof) == sizeof proof ? 0 : 1);
  }
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    return {};
  }
  return {pid, ends[0]};
}

DealProof lostCopy(const char* why) {
  DealProof proof;
  std::snprintf(proof.failure.data(), proof.failure.size(), "%s", why);
  return proof;
}

// What the copy wrote; the copy has ended or ends when it has written.
DealProof finishCopy(const Copy& copy, bool reaped) {
  if (copy.pid < 0) return lostCopy("the bot could not start a copy of itself");
  DealProof proof;
  const bool read = ::read(copy.from, &proof, sizeof proof) == sizeof proof;
  close(copy.from);
  if (!reaped) waitpid(copy.pid, nullptr, 0);
  return read ? proof : lostCopy("the bot's copy ended without a result");
}

DealProof tryOnce(const tools::LevelFile& file, const DealTask& task, const Try& way, const ProofSettings& proving) {
  BotSettings settings;
  settings.seed = way.seed;
  settings.budget = way.budget;
  settings.hunt = way.hunt;
  settings.recording = false;
  settings.maxFrames = proving.frames;
  settings.showWays = proving.showWays;
  const LevelPlay play = playLevel(file, {task.level, task.difficulty, dealOfOffset(task.offset)}, settings);
  DealProof proof;
  proof.won = play.won;
  proof.frames = play.frames;
  if (!play.won) std::snprintf(proof.failure.data(), proof.failure.size(), "%s", play.failure.c_str());
  return proof;
}

// Each try from the state before any play; the last try's failure stands.
DealProof proveDeal(const tools::LevelFile& file, const DealTask& task, const ProofSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  DealProof proof;
  for (const Try& way : kTries) {
    proof = finishCopy(startCopy([&] { return tryOnce(file, task, way, settings); }), false);
    if (proof.won) break;
  }
  proof.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return proof;
}

}  // namespace

std::vector<DealProof> proveDeals(const std::vector<DealTask>& tasks, const std::vector<tools::LevelFile>& files,
                                  const ProofSettings& settings) {
  std::vector<DealProof> proofs(tasks.size());
  const int jobs = settings.jobs;
  if (jobs <= 1) {
    for (std::size_t i = 0; i < tasks.size(); ++i) proofs[i] = proveDeal(files[tasks[i].level], tasks[i], settings);
    return proofs;
  }
  std::map<pid_t, std::pair<std::size_t, Copy>> running;
  std::size_t next = 0;
  while (next < tasks.size() || !running.empty()) {
    while (next < tasks.size() && static_cast<int>(running.size()) < jobs) {
      const DealTask& task = tasks[next];
      const Copy copy = startCopy([&] {
        ownFilePositions();
        return proveDeal(files[task.level], task, settings);
      });
      if (copy.pid < 0) {
        proofs[next++] = finishCopy(copy, true);
        continue;
      }
      running[copy.pid] = {next++, copy};
    }
    if (running.empty()) continue;
    const pid_t ended = waitpid(-1, nullptr, 0);
    const auto found = ended < 0 ? running.begin() : running.find(ended);  // none left to wait for: read them all
    if (found == running.end()) continue;
    proofs[found->second.first] = finishCopy(found->second.second, true);
    running.erase(found);
  }
  return proofs;
}

}  // namespace bot
