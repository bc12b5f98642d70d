#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/sdl/machine_turns.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_keyboard.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/sdl_terminal_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_video_driver.h"
#include "platform/sdl/sdl_x11_events.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;

// The PC powers on at the desktop's time of day.
void setPowerOnTimeFromWallClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  biosSetPowerOnTime(local.tm_hour, local.tm_min, local.tm_sec);
}

class SdlHost final : public Host {
 public:
  SdlHost() : start_(Clock::now()) {}
  ~SdlHost() override { finish(); }

  bool start(const HostOptions& options, std::string& error) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error = std::string("Cannot start SDL: ") + SDL_GetError();
      return false;
    }
    started_ = true;
    turns_.take();
    std::string videoError, audioError;
    chooseVideoDrivers();
    if (!video_.open(options.scale, !options.noAspect, options.fullscreen, videoError))
      std::fprintf(stderr, "No window can be opened (%s): text output only.\n", videoError.c_str());
    // At each pull, while the program sleeps, the device's thread makes
    // what has fallen due for it.
    audio_.whilePulling([this] { turns_.whileAsleep([this] { audio_.gather(deliverWhileAsleep); }); });
    if (!audio_.open(audioError))
      std::fputs("No sound device: the game runs without sound, as with --no-music.\n", stderr);
    audioReport_ = options.audioReport;
    pauseUnfocused_ = options.pauseUnfocused;
    programName_ = options.programName;
    if (video_.isOpen()) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // controllers come as events from here
    if (video_.isOpen()) x11Events_.attach(video_.window());
    if (!options.dataDir.empty()) setDosCurrentDirectory(options.dataDir);
    setPowerOnTimeFromWallClock();
    return true;
  }

  bool hasDisplay() const override { return video_.isOpen(); }
  bool hasAudio() const override { return audio_.isOpen(); }

  // Held while the game is paused: the time away does not count.
  uint64_t now() override { return pitClocksIn((paused_ ? pausedAt_ : Clock::now()) - start_); }

  // An event cuts the sleep short; without a window there are none to wait for.
  void waitUntil(uint64_t until) override {
    audio_.flush();
    if (paused_) {
      // Nothing is due while the clock stands: wait for the focus to come
      // back, waking a few times a second for a close request by signal.
      // The events are taken here, since the machine asks for them only
      // as its clock moves on.
      turns_.sleeping([this] { sleepFor(250); });
      pollEvents();
      return;
    }
    const uint64_t current = now();
    if (until <= current) return;
    const int milliseconds = millisecondsFor(until - current);
    turns_.sleeping([this, milliseconds] { sleepFor(milliseconds); });
  }

  void pollEvents() override {
    if (!x11Events_.attached() || x11Events_.pumpDue(SDL_GetTicks())) SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
    if (!video_.isOpen()) terminalKeys_.poll();
  }

  void present(const DisplayMemory& memory) override {
    video_.show(memory);
    shown_ = &memory;
  }

  void playAudio(const int16_t* samples, std::size_t count) override { audio_.play(samples, count); }
  bool consumesAudio() const override { return audio_.isOpen(); }
  AudioFeed audioFeed() const override {
    if (audio_.isLetGo()) return AudioFeed::kAtWakes;
    return audio_.isPulling() ? AudioFeed::kByDevice : AudioFeed::kOnTime;
  }
  bool realTime() const override { return true; }
  bool inputWakes() const override { return x11Events_.attached() || sdlWaitSeesEvents(); }

  // What the program leaves at the prompt it prints itself, as it does
  // under any host; printing the text screen too gave the notice twice.
  void finish() override {
    shown_ = nullptr;
    screenshots_.finish();
    if (audioReport_ && audio_.isOpen()) reportAudio();
    audioReport_ = false;
    gamepad_.close();
    x11Events_.detach();
    video_.close();
    audio_.close();
    turns_.give();  // no device's thread is left to take a turn
    if (started_) SDL_Quit();
    started_ = false;
  }

 private:
  bool sdlWaitSeesEvents() const { return video_.isOpen() && SDL_NumJoysticks() == 0; }

  // SDL's own wait looks every millisecond while a pad is attached; then
  // the pad and the window are read at the next wake instead. A key ends
  // either wait at once; not the delay (a pad off X, keys from a terminal).
  void sleepFor(int milliseconds) {
    if (x11Events_.attached()) {
      x11Events_.wait(milliseconds);
    } else if (sdlWaitSeesEvents()) {
      SDL_WaitEventTimeout(nullptr, milliseconds);
    } else {
      SDL_Delay(static_cast<Uint32>(milliseconds));
    }
  }

  void reportAudio() const {
    const AudioCounts first = audio_.firstSeconds(), whole = audio_.whole();
    std::fprintf(stderr,
                 "sound device: %llu short periods and %llu samples dropped in the first 5 s, %llu and %llu in all;"
                 " %llu samples matched to its clock; let go %llu times for a quiet spell\n",
                 static_cast<unsigned long long>(first.underruns), static_cast<unsigned long long>(first.dropped),
                 static_cast<unsigned long long>(whole.underruns), static_cast<unsigned long long>(whole.dropped),
                 static_cast<unsigned long long>(whole.matched), static_cast<unsigned long long>(whole.closings));
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        requestClose();
        return;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyEffect effect = keyboard_.translate(event.key);
        if (effect.toggleFullscreen) video_.toggleFullscreen();
        if (effect.takeScreenshot) takeScreenshot();
        if (effect.key) pushKey(effect.key->name, effect.pressed);
        return;
      }
      case SDL_WINDOWEVENT:
        handleWindow(event.window);
        return;
      default:
        gamepad_.handle(event);
        return;
    }
  }

  void handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      video_.invalidate();
      if (paused_ && shown_) video_.show(*shown_);  // no refresh comes while paused
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && pauseUnfocused_ && !paused_) {
      paused_ = true;
      pausedAt_ = Clock::now();
      audio_.hold(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused_) {
      paused_ = false;
      start_ += Clock::now() - pausedAt_;
      audio_.hold(false);
    }
  }

  void takeScreenshot() {
    RgbPicture picture, window;
    if (video_.capture(picture, window)) screenshots_.save(programName_, std::move(picture), std::move(window));
  }

  Clock::time_point start_;
  bool pauseUnfocused_ = false;
  bool paused_ = false;  // the window lost the focus: the clock and the sound card stand
  Clock::time_point pausedAt_;
  std::string programName_;
  ScreenshotWriter screenshots_;
  bool started_ = false;
  MachineTurns turns_;
  SdlVideo video_;
  X11Events x11Events_;  // the window's connection, when it is on X
  SdlAudio audio_;
  SdlKeyboard keyboard_;
  SdlGamepad gamepad_;
  TerminalKeys terminalKeys_;
  const DisplayMemory* shown_ = nullptr;  // what present() showed last
  bool audioReport_ = false;
};

}  // namespace

std::unique_ptr<Host> makeSdlHost(const HostOptions& options, std::string& error) {
  auto host = std::make_unique<SdlHost>();
  if (!host->start(options, error)) return nullptr;
  return host;
}

}  // namespace pc
