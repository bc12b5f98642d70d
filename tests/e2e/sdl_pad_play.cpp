// The game in its SDL window with a gamepad that SDL makes up: a virtual
// controller plugged in at the start, moved as a player moves a real one,
// while the keys a player would type go in as the keyboard sends them. It
// runs as lq3 runs (the same words and options) and prints where Zibby was
// before and after the stick was pushed right:
//   playing heroCol C heroRow R
//   pushed heroCol C heroRow R right F
//   moved            (the window can be photographed now)
// then closes the game. Run it in a virtual X server.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/host_factory.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "records/action_flags.h"
#include "records/hero_state.h"
#include "shell/entry.h"

namespace {

constexpr double kSecond = pc::kPitHz;

// Stands in front of the real host: at each look for input it plays the
// user's part, then lets the host deliver what SDL has.
class PadPlayer final : public pc::Host {
 public:
  explicit PadPlayer(std::unique_ptr<pc::Host> host) : host_(std::move(host)) {
    pc::watchInspectFrames([this] { ++frames_; });
  }
  ~PadPlayer() override {
    if (stick_) SDL_JoystickClose(stick_);
  }

  bool hasDisplay() const override { return host_->hasDisplay(); }
  uint64_t now() override { return host_->now(); }
  void waitUntil(uint64_t until) override { host_->waitUntil(std::min(until, host_->now() + pc::kPitHz / 20)); }
  void pollEvents() override {
    play(static_cast<double>(host_->now()) / kSecond);
    host_->pollEvents();
  }
  void present(const pc::DisplayMemory& memory) override { host_->present(memory); }
  void playAudio(const int16_t* samples, std::size_t count) override { host_->playAudio(samples, count); }
  bool consumesAudio() const override { return host_->consumesAudio(); }
  bool realTime() const override { return host_->realTime(); }
  bool hasAudio() const override { return host_->hasAudio(); }
  void finish() override { host_->finish(); }

 private:
  enum class Step { plugIn, skipPictures, typeName, reachPlay, settle, push, photograph, done };

  void tap(const char* key) {
    pc::pushKey(key, true);
    pc::pushKey(key, false);
  }
  void next(Step step, double seconds) {
    step_ = step;
    at_ = seconds;
  }

  void play(double seconds) {
    if (seconds < at_) return;
    switch (step_) {
      case Step::plugIn: {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int device = SDL_JoystickAttachVirtualEx(&pad);
        stick_ = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        if (!stick_) {
          std::printf("no virtual pad: %s\n", SDL_GetError());
          pc::requestClose();
          next(Step::done, 0);
          return;
        }
        next(Step::skipPictures, seconds + 0.5);
        return;
      }
      case Step::skipPictures:  // any key shortens the start-up pictures; Ctrl types nothing
        tap("Left Ctrl");
        next(++skips_ < 10 ? Step::skipPictures : Step::typeName, seconds + 0.4);
        return;
      case Step::typeName:
        for (const char* key : {"A", "N", "N", "Return"}) tap(key);
        next(Step::reachPlay, seconds + 1.5);
        return;
      case Step::reachPlay:  // Return past whatever comes before play
        if (frames_ > 0) {
          next(Step::settle, seconds + 1.5);
          return;
        }
        tap("Return");
        next(Step::reachPlay, seconds + 1.5);
        return;
      case Step::settle:
        report("playing");
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        next(Step::push, seconds + 2.0);
        return;
      case Step::push:
        report("pushed");
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
        std::printf("moved\n");
        std::fflush(stdout);
        next(Step::photograph, seconds + 2.0);
        return;
      case Step::photograph:
        pc::requestClose();
        next(Step::done, seconds + 3600);
        return;
      case Step::done:
        return;
    }
  }

  void report(const char* moment) {
    std::printf("%s heroCol %d heroRow %d right %d\n", moment, heroCol, heroRow, ActionFlags.right);
    std::fflush(stdout);
  }

  std::unique_ptr<pc::Host> host_;
  SDL_Joystick* stick_ = nullptr;
  Step step_ = Step::plugIn;
  double at_ = 0.5;
  int skips_ = 0;
  long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  pc::CommandLine line = pc::parseCommandLine(argc, argv);
  std::string error;
  auto host = line.error.empty() ? pc::makeHost(line.host, error) : nullptr;
  if (!host) {
    std::fprintf(stderr, "%s%s\n", line.error.c_str(), error.c_str());
    return 2;
  }
  PadPlayer player(std::move(host));
  pc::installHost(&player);
  pc::closeOnEndSignals();
  runProgram(line.dosArguments);
}
