#include "bot_machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kits/graphics/graphics.h"
#include "menus/hero_figure.h"
#include "platform/audio.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "records/game_settings.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "shell/entry.h"
#include "shell/splash.h"
#include "shell/startup.h"

// Where the linker puts the program's initialised data, and the end of its
// zeroed data after it.
extern "C" char __data_start[], _end[];  // NOLINT(bugprone-reserved-identifier)

namespace bot {
namespace {

constexpr int16_t kStoryOver = 8;  // past the closing picture: the story steps do nothing

}  // namespace

void startMachine(const std::string& dataDir, const std::string& traceFile) {
  pc::HostOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.traceFile = traceFile;
  options.maxTicks = INT64_MAX / pc::kPitHz;  // the bot plays for as long as it takes
  std::string error;
  static std::unique_ptr<pc::Host> host;
  host = pc::makeHeadlessHost(options, error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  pc::setMusicCardPresent(false);  // nothing the play does depends on the songs
  pc::installHost(host.get());
  inspectProgram();
  GameSettings.frameDelay = 8;
  loadResidentData();
  storyState = kStoryOver;
  loadHeroFigure();
  drawnPage = static_cast<int16_t>(gfx::shownPage());
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define LQ_ADDRESS_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LQ_ADDRESS_CHECKS 1
#endif
#endif

// The static data holds, under the address sanitizer, the guard zones it
// keeps between globals, which a checked copy would take for overruns.
__attribute__((no_sanitize("address"))) void copySpan(uint8_t* to, const uint8_t* from, std::size_t size) {
#ifdef LQ_ADDRESS_CHECKS
  volatile uint8_t* target = to;  // a loop the compiler cannot turn back into a checked memcpy
  for (std::size_t i = 0; i < size; ++i) target[i] = from[i];
#else
  std::memcpy(to, from, size);
#endif
}

// Each span of the play's state in turn, without allocating: a look ahead
// between a save and a restore leaves the heap as it found it.
template <typename Visit>
void forEachSpan(Visit visit) {
  visit(reinterpret_cast<uint8_t*>(__data_start), static_cast<std::size_t>(_end - __data_start));
  const ResidentMemory& memory = residentMemory;
  auto block = [&](const std::unique_ptr<uint8_t[]>& at, std::size_t size) {
    if (at) visit(at.get(), size);
  };
  block(memory.pictureDirectory, kPictureDirectorySize);
  block(memory.kitWork, kKitWorkBufferSize);
  block(memory.scratch, kScratchBufferSize);
  block(memory.demoInput, kDemoInputSize);
  for (const auto& plane : memory.tilePlanes)
    for (const auto& column : plane) block(column, kGridBlockSize);
  for (const auto& column : memory.cellColumns) block(column, kGridBlockSize);
  ResidentBuffers& buffers = residentBuffers;
  for (gfx::KitBuffer* buffer :
       {&buffers.sparkle, &buffers.letterWork, &buffers.letterSheet, &buffers.letterMask, &buffers.statusLine,
        &buffers.soundPanel, &buffers.lifterDown, &buffers.lifterUp, &buffers.lifterDownMask, &buffers.lifterUpMask,
        &buffers.keyboardTitle, &buffers.difficultyTitle})
    if (!buffer->pixels.empty()) visit(buffer->pixels.data(), buffer->pixels.size());
}

}  // namespace

void MachineState::save() {
  std::size_t total = 0;
  forEachSpan([&](const uint8_t*, std::size_t size) { total += size; });
  bytes_.resize(total);
  uint8_t* to = bytes_.data();
  forEachSpan([&](const uint8_t* at, std::size_t size) {
    copySpan(to, at, size);
    to += size;
  });
}

// The blocks stay where start-up put them: the static data, put back
// first, still says where they are.
void MachineState::restore() const {
  const uint8_t* from = bytes_.data();
  forEachSpan([&](uint8_t* at, std::size_t size) {
    copySpan(at, from, size);
    from += size;
  });
}

}  // namespace bot
