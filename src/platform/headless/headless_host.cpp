/*
 * Plays a scripted session on a virtual clock and records what comes of it. The factory parses the
 * script and opens the audio and trace outputs before it builds the host. From then on waitUntil
 * moves the clock and pollEvents runs whatever has fallen due, so a wait must be followed by a
 * poll for the script to advance. A failed output does not stop the run: it sets a flag that
 * finish turns into the exit code.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/audio.h"
#include "platform/bios.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/headless/host_script.h"
#include "platform/headless/png_file.h"
#include "platform/headless/state_trace.h"
#include "platform/headless/wav_file.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// A program that has not ended this long after --max-ticks closed it is
// stopped, so an unattended run always ends.
constexpr int64_t kCloseGraceTicks = 10 * kScriptTicksPerSecond;
constexpr int kFailedRunExitCode = 3;

class HeadlessHost final : public Host {
 public:
  HeadlessHost(std::vector<ScriptEvent> events, int64_t maxTicks, std::unique_ptr<WavFile> audio,
               std::unique_ptr<StateTrace> trace)
      : events_(std::move(events)), maxTicks_(maxTicks), audio_(std::move(audio)), trace_(std::move(trace)) {
    // The callback holds this object's address and uses trace_, so finish must remove it before
    // trace_ goes.
    if (trace_) watchInspectFrames([this] { trace_->frame(scriptTickAt(clock_)); });
  }
  ~HeadlessHost() override { finish(); }

  // The virtual monitor is always there: shots look at it.
  bool hasDisplay() const override { return true; }
  uint64_t now() override { return clock_; }
  // Stops early at the next event, so a script event is never jumped over: at clock 100, a wait
  // until 500 with an event at 300 ends at 300. A time already past leaves the clock where it is.
  void waitUntil(uint64_t until) override { clock_ = std::max(clock_, std::min(until, nextEventTime())); }
  void pollEvents() override;
  void present(const DisplayMemory&) override {}
  void playAudio(const int16_t* samples, std::size_t count) override {
    if (audio_) audio_->append(samples, count);
  }
  bool consumesAudio() const override { return audio_ != nullptr; }
  // A run whose files could not all be written has failed, whatever the
  // program's own exit code says.
  void finish() override {
    if (audio_) {
      // Another host, or none, may be installed when this one is destroyed; the remaining sound is
      // rendered only if it is this one's, and before the file is finished.
      if (hostInstalled() && &host() == this) renderAudioUntil(machineTime());  // what sounded up to the end
      if (!audio_->finish()) outputFailed_ = true;
      audio_.reset();
    }
    if (trace_) {
      watchInspectFrames({});
      if (!trace_->finish()) outputFailed_ = true;
      trace_.reset();
    }
    if (outputFailed_) {
      std::fflush(stdout);
      // Ends the process at once, without exit handlers or destructors, hence the flush of stdout
      // by hand.
      std::_Exit(kFailedRunExitCode);
    }
  }

 private:
  uint64_t nextEventTime() const;
  void run(const ScriptEvent& event);
  void checkMaxTicks();

  std::vector<ScriptEvent> events_;
  std::size_t nextEvent_ = 0;
  int64_t maxTicks_;
  bool maxTicksClosed_ = false;
  bool outputFailed_ = false;
  std::unique_ptr<WavFile> audio_;
  std::unique_ptr<StateTrace> trace_;
  uint64_t clock_ = 0;
};

// UINT64_MAX when nothing is left to wait for, which leaves waitUntil's own target as the limit.
uint64_t HeadlessHost::nextEventTime() const {
  uint64_t next = UINT64_MAX;
  if (nextEvent_ < events_.size()) next = scriptTickTime(events_[nextEvent_].tick);
  if (maxTicks_ >= 0) {
    next = std::min(next, scriptTickTime(maxTicksClosed_ ? maxTicks_ + kCloseGraceTicks : maxTicks_));
  }
  return next;
}

void HeadlessHost::pollEvents() {
  // Several events can fall due in one poll; they run in list order. The index moves on before the
  // event runs, so none runs twice.
  while (nextEvent_ < events_.size() && scriptTickTime(events_[nextEvent_].tick) <= clock_) {
    run(events_[nextEvent_++]);
  }
  checkMaxTicks();
}

// Works in two stages: the first poll at or after the limit asks the program to close, and a later
// one, kCloseGraceTicks further on, forces the exit. A limit of 0 closes at the first poll.
void HeadlessHost::checkMaxTicks() {
  if (maxTicks_ < 0) return;
  if (!maxTicksClosed_ && clock_ >= scriptTickTime(maxTicks_)) {
    maxTicksClosed_ = true;
    requestClose();
  } else if (maxTicksClosed_ && clock_ >= scriptTickTime(maxTicks_ + kCloseGraceTicks)) {
    std::fprintf(stderr, "still running %d s after tick %lld closed it: stopped\n",
                 static_cast<int>(kCloseGraceTicks / kScriptTicksPerSecond), static_cast<long long>(maxTicks_));
    dosExit(kFailedRunExitCode);
  }
}

void HeadlessHost::run(const ScriptEvent& event) {
  std::string error;
  switch (event.kind) {
    case ScriptEvent::Kind::press:
      pushKey(event.key->name, true);
      return;
    case ScriptEvent::Kind::release:
      pushKey(event.key->name, false);
      return;
    case ScriptEvent::Kind::pad:
      setGamepad(event.pad.x, event.pad.y, event.pad.buttons, event.pad.connected);
      return;
    case ScriptEvent::Kind::close:
      requestClose();
      return;
    case ScriptEvent::Kind::shot: {
      auto shot = std::make_unique<Screenshot>();
      captureScreen(*shot);
      if (!writePng(event.file, *shot, error)) error = "cannot write " + event.file + ": " + error;
      break;
    }
    case ScriptEvent::Kind::dump: {
      std::ofstream out(event.file, std::ios::binary);
      out << inspectJson();
      // A file that could not be opened also fails here, since the stream keeps its error state.
      if (!out.flush()) error = "cannot write " + event.file + ": " + std::strerror(errno);
      break;
    }
  }
  if (!error.empty()) {
    std::fprintf(stderr, "script line %d: %s\n", event.line, printableText(error).c_str());
    outputFailed_ = true;
  }
}

// A directory, a pipe or a device would read as an empty or endless script.
bool readFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(path, failed);
  // A missing path passes this test and is reported by the open below.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = "the script " + path + " is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

}  // namespace

// Returns null with the reason in error. The script is checked first, so a bad one is reported
// before any output is opened.
std::unique_ptr<Host> makeHeadlessHost(const HostOptions& options, std::string& error) {
  std::vector<ScriptEvent> events;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!readFile(options.scriptFile, text, error)) return nullptr;
    if (!parseHostScript(text, events, error)) {
      error = options.scriptFile + ": " + error;
      return nullptr;
    }
  }
  std::unique_ptr<WavFile> audio;
  if (!options.audioOut.empty()) {
    audio = std::make_unique<WavFile>();
    if (!audio->open(options.audioOut, error)) return nullptr;
  }
  std::unique_ptr<StateTrace> trace;
  if (!options.traceFile.empty()) {
    trace = std::make_unique<StateTrace>();
    if (!trace->open(options.traceFile, error)) return nullptr;
  }
  biosSetPowerOnTime(kHeadlessStartHour, 0, 0);
  if (!options.dataDir.empty()) setDosCurrentDirectory(options.dataDir);
  // A negative limit means none was given; 0 is kept as a real limit.
  const int64_t maxTicks = options.maxTicks >= 0 ? options.maxTicks : kDefaultMaxTicks;
  return std::make_unique<HeadlessHost>(std::move(events), maxTicks, std::move(audio), std::move(trace));
}

}  // namespace pc
