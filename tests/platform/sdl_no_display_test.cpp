#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/dos.h"
#include "platform/ports.h"
#include "platform/sdl/sdl_host.h"

namespace {

// With no screen at all SDL would still open a window, into memory; the
// host must say it has no display so that the program takes its text path.
TEST(SdlHost, WithoutAScreenRunsWithoutAWindow) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  pc::HostOptions options;
  options.dataDir = "/tmp";
  std::string error;
  std::unique_ptr<pc::Host> host = pc::makeSdlHost(options, error);
  ASSERT_TRUE(host) << error;
  EXPECT_FALSE(host->hasDisplay());
  EXPECT_EQ(pc::dosCurrentDirectory(), "/tmp");

  auto memory = std::make_unique<pc::DisplayMemory>();
  host->present(*memory);  // nothing to show it on, and no harm
  const uint64_t start = host->now();
  host->waitUntil(start + pc::kPitHz / 20);
  EXPECT_GE(host->now() - start, pc::kPitHz / 20);  // a wait never ends early
  host->finish();
  pc::setDosCurrentDirectory(".");
}

}  // namespace
