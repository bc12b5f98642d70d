// What a desktop is shown after each kind of drawing: a picture only when
// it differs from the one shown last, and every one that does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "kits/graphics/graphics.h"
#include "kits/graphics/kit_buffer.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "shell/entry.h"

namespace {

// A host with a display and a clock of its own: a wait moves that clock forward at once, so the
// tests take no real time. Pictures are only counted, never looked at.
class DesktopHost : public pc::Host {
 public:
  bool hasDisplay() const override { return true; }
  bool realTime() const override { return true; }
  uint64_t now() override { return clock; }
  // The larger of the two times is kept, so a wait for a moment already past cannot turn the clock
  // back.
  void waitUntil(uint64_t until) override { clock = std::max(clock, until); }
  void pollEvents() override {}
  void present(const pc::DisplayMemory&) override { ++presents; }
  void playAudio(const int16_t*, std::size_t) override {}
  uint64_t clock = 0;
  int presents = 0;
};

// Waits as a program does through a few display refreshes.
void waitRefreshes(DesktopHost& host, int refreshes) {
  // The clock counts timer ticks, kPitHz to the second, and a refresh is taken as a sixtieth of
  // one. Multiplying before dividing loses less than one tick over the whole wait.
  const uint64_t end = host.clock + refreshes * pc::kPitHz / 60;
  while (host.clock < end) pc::waitForInterrupt();
}

gfx::KitBuffer sprite() {
  gfx::KitBuffer buffer;
  gfx::createBuffer(buffer, 8, 8);
  std::fill(buffer.pixels.begin(), buffer.pixels.end(), uint8_t{6});
  return buffer;
}

// A timer interrupt that draws one pixel on the shown page, once.
bool handlerDrew = false;
// The flag keeps later ticks from drawing, so a single changed picture is expected however many
// ticks the wait holds. The write to port 0x20 ends the interrupt; without it the controller would
// hold back further timer interrupts.
void drawingTick() {
  if (!handlerDrew) gfx::putPixel(10, 10, 9);
  handlerDrew = true;
  pc::outp(0x20, 0x20);
}

struct Case {
  const char* what;
  std::function<void()> change;
  int presents;
};

TEST(PictureWatch, ADesktopIsShownEveryChangedPictureAndNoSameOne) {
  const Case cases[] = {
      {"a rectangle on the shown page", [] { gfx::drawRect(10, 10, 50, 50, gfx::kFill); }, 1},
      {"a pixel on the shown page", [] { gfx::putPixel(5, 5, 12); }, 1},
      {"text on the shown page", [] { gfx::drawText(0, 0, "Zibby"); }, 1},
      {"the hidden page shown", [] { gfx::showPage(1); }, 1},
      {"a new palette",
       [] {
         gfx::DisplayPalette palette{};
         palette[3] = 0x15;
         gfx::setPalette(palette);
       },
       1},
      {"a tick's handler that draws in a wait",
       [] {
         handlerDrew = false;
         pc::setVector(pc::kTimerVector, drawingTick);
       },
       1},
      {"a rectangle on a hidden page",
       [] {
         gfx::setActivePage(1);
         gfx::drawRect(10, 10, 50, 50, gfx::kFill);
       },
       0},
      {"the shown page copied over itself", [] { gfx::copyRect(0, 0, 319, 199, 0, 0, 0, 0); }, 0},
      {"a sprite put twice by exclusive or",
       [] {
         // The second put undoes the first before a refresh comes between them, so the next
         // refresh finds the old pixels.
         const gfx::KitBuffer buffer = sprite();
         gfx::putImage(buffer, 3, 20, 20, 0);
         gfx::putImage(buffer, 3, 20, 20, 0);
       },
       0},
      {"the shown page looked at", [] { (void)gfx::getPixel(5, 5); }, 0},
      {"a hidden page of the same pixels shown",
       [] {
         // Page 1 was filled with colour 2 before the change. Clearing it to 0 makes it equal to
         // page 0, so the shown page changes but the picture does not.
         gfx::clearPage(0, 1);
         gfx::showPage(1);
       },
       0},
  };
  for (const Case& c : cases) {
    DesktopHost host;
    pc::installHost(&host);
    resetEverything();
    gfx::setDisplayMode(true);
    gfx::setActivePage(0);
    gfx::setFillStyle(gfx::kSolid, 7);
    gfx::clearPage(2, 1);  // the hidden page differs from the shown one
    waitRefreshes(host, 3);
    ASSERT_GE(host.presents, 1) << c.what << ": the first picture";
    // The first picture after a reset is always due, so it is waited for above and dropped from
    // the count here.
    host.presents = 0;
    c.change();
    waitRefreshes(host, 3);
    EXPECT_EQ(host.presents, c.presents) << c.what;
    resetEverything();
    // The host is a local of this pass and must be uninstalled before it is destroyed.
    pc::installHost(nullptr);
  }
}

// The text screen: a letter written is shown, a screen left alone is not,
// and a blinking one is shown as it blinks.
TEST(PictureWatch, TheTextScreenIsShownWhenALetterIsWrittenOrBlinks) {
  struct TextCase {
    const char* what;
    uint8_t attribute;
    bool write;
    // A range, because the wait ends at the first interrupt at or after its end time and may take
    // in one refresh more.
    int fewestPresents, mostPresents;  // in 32 refreshes
  };
  const TextCase cases[] = {
      {"a letter written", 0x07, true, 1, 1},
      {"nothing written", 0x07, false, 0, 0},
      {"a blinking letter, shown at every refresh", 0x87, true, 32, 33},
  };
  for (const TextCase& c : cases) {
    DesktopHost host;
    pc::installHost(&host);
    resetEverything();
    waitRefreshes(host, 3);
    host.presents = 0;
    if (c.write) {
      // The top bit of an attribute makes a letter blink: 0x87 is the plain 0x07 with 0x80 added.
      pc::biosSetTextAttribute(c.attribute);
      pc::biosWriteCharacter('Z');
    }
    waitRefreshes(host, 32);
    EXPECT_GE(host.presents, c.fewestPresents) << c.what;
    EXPECT_LE(host.presents, c.mostPresents) << c.what;
    resetEverything();
    pc::installHost(nullptr);
  }
}

}  // namespace
