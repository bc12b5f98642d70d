// Frames played ahead from a saved machine state and put back leave the
// process as it was: every writable byte outside the stack, the heap
// included, so no state of the play lies outside what the bot saves.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/rseq.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot_machine.h"
#include "level_run.h"
#include "play/demo_playback.h"
#include "records/hero_state.h"
#include "records/play_state.h"
#include "support/built_game.h"

namespace {

// The bytes the kernel itself writes into the thread's block whenever the
// thread moves to another processor; no play can have touched them.
struct KernelWritten {
  const uint8_t* from = nullptr;
  const uint8_t* to = nullptr;
  bool holds(const uint8_t* byte) const { return byte >= from && byte < to; }
};

KernelWritten restartableSequenceArea() {
  if (__rseq_size == 0) return {};
  const auto* area = static_cast<const uint8_t*>(__builtin_thread_pointer()) + __rseq_offset;
  return {area, area + __rseq_size};
}

// The writable memory of the process, copied aside where the heap is not.
class Snapshot {
 public:
  Snapshot() {
    std::ifstream maps("/proc/self/maps");
    std::string line, previous = "nothing";
    while (std::getline(maps, line)) {
      std::istringstream fields(line);
      std::string range, mode, offset, device, inode, name;
      fields >> range >> mode >> offset >> device >> inode;
      std::getline(fields, name);
      if (mode.size() < 4 || mode[1] != 'w' || mode[3] != 'p' || name.find("[stack]") != std::string::npos) continue;
      Region region;
      region.at = reinterpret_cast<uint8_t*>(std::stoull(range.substr(0, range.find('-')), nullptr, 16));
      region.size =
          std::stoull(range.substr(range.find('-') + 1), nullptr, 16) - reinterpret_cast<uintptr_t>(region.at);
      const std::size_t first = name.find_first_not_of(' ');
      region.name = first == std::string::npos ? "an anonymous mapping after " + previous : name.substr(first);
      previous = region.name;
      regions_.push_back(region);
    }
    for (Region& region : regions_) {
      void* copy = mmap(nullptr, region.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      region.copy = copy == MAP_FAILED ? nullptr : static_cast<uint8_t*>(copy);
    }
  }
  ~Snapshot() {
    for (const Region& region : regions_)
      if (region.copy) munmap(region.copy, region.size);
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  bool ready() const {
    for (const Region& region : regions_)
      if (!region.copy) return false;
    return !regions_.empty();
  }
  // Nothing here allocates: the heap is part of what is taken.
  void take() {
    for (const Region& region : regions_) std::memcpy(region.copy, region.at, region.size);
  }
  // The first byte that differs from what was taken, or the empty text.
  std::string firstChange() const {
    const KernelWritten kernels = restartableSequenceArea();
    for (const Region& region : regions_)
      for (std::size_t i = 0; i < region.size; ++i)
        if (region.at[i] != region.copy[i] && !kernels.holds(region.at + i))
          return "byte " + std::to_string(i) + " of " + region.name + " (" + std::to_string(region.size) + " bytes)";
    return "";
  }

 private:
  struct Region {
    uint8_t* at = nullptr;
    std::size_t size = 0;
    std::string name;
    uint8_t* copy = nullptr;
  };
  std::vector<Region> regions_;
};

std::vector<uint8_t> demoBytes(const char* name) {
  std::ifstream in(lqtest::builtData("lq2") / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Up to 160 frames ahead, as the bot looks: how the last one ended.
bot::FrameEnd playAhead(const std::vector<uint8_t>& bits) {
  for (uint8_t b : bits)
    if (const bot::FrameEnd end = bot::playBits(b, true); end != bot::FrameEnd::goesOn) return end;
  return bot::FrameEnd::goesOn;
}

TEST(BotMachine, FramesPlayedAheadAndPutBackLeaveNoTrace) {
  bot::startMachine(lqtest::builtData("lq2").string());
  // The demo cycle's first recording, as it plays from power-on, is the
  // way; from points along it the bot's kinds of look ahead: standing,
  // running either way into what comes, jumping about and pouring slime.
  const std::vector<uint8_t> demo = demoBytes("lq2.d4");
  ASSERT_GT(demo.size(), 300U);
  struct Ahead {
    const char* what;
    std::vector<uint8_t> bits;
  };
  const Ahead kinds[] = {
      {"standing", std::vector<uint8_t>(160, 0)},
      {"running left", std::vector<uint8_t>(160, kDemoLeft)},
      {"running right", std::vector<uint8_t>(160, kDemoRight)},
      {"jumping right and pouring slime",
       [] {
         std::vector<uint8_t> bits;
         for (int i = 0; i < 40; ++i)
           bits.insert(bits.end(), {kDemoUp | kDemoRight, kDemoRight, kDemoSlime | kDemoRight, kDemoLeft});
         return bits;
       }()},
  };
  bot::beginLevel({4, bot::kHard, bot::Deal{}});
  bot::MachineState state;
  Snapshot before;
  ASSERT_TRUE(before.ready());
  int caught = 0, looks = 0;
  // A frame the level-complete sequence takes uses no byte of its own.
  for (int frame = 0; static_cast<std::size_t>(demoFrame) + 1 < demo.size(); ++frame) {
    if (frame % 60 == 0)
      for (const Ahead& kind : kinds) {
        state.save();
        // Once unwatched, so that what a first time sets up (the linker's
        // lookups) is done before the watch.
        if (looks++ == 0) {
          playAhead(kind.bits);
          state.restore();
        }
        before.take();
        const bot::FrameEnd end = playAhead(kind.bits);
        state.restore();
        const std::string change = before.firstChange();
        ASSERT_EQ(change, "") << kind.what << " from frame " << frame;
        caught += end == bot::FrameEnd::caught;
      }
    const bot::FrameEnd end = bot::playBits(demo[static_cast<std::size_t>(demoFrame)]);
    if (end == bot::FrameEnd::won) break;
    ASSERT_EQ(end, bot::FrameEnd::goesOn) << "the demo at frame " << frame;
  }
  EXPECT_GT(caught, 0) << "no look ahead came to a catch";
  EXPECT_GT(heroCol, 0);
}

}  // namespace
