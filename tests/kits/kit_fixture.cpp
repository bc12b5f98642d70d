/*
 * Gives tests one headless host that lives until the program ends, and calls resetEverything
 * before and after each test.
 */
#include "kit_fixture.h"

#include <string>

#include "platform/host_factory.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "shell/entry.h"

namespace kittest {

void KitTest::SetUpTestSuite() {
  static std::unique_ptr<pc::Host> host;
  // gtest calls this once for each derived suite, so later suites find the host already made.
  if (host) return;
  pc::HostOptions options;
  options.headless = true;
  std::string error;
  host = pc::makeHost(options, error);
  ASSERT_TRUE(host) << error;
  pc::installHost(host.get());
}

void KitTest::SetUp() {
  resetEverything();
  gfx::setDisplayMode(true);
}

void KitTest::TearDown() { resetEverything(); }

void KitTest::fillPattern(int n) {
  for (int y = 0; y < pc::kScreenHeight; ++y)
    for (int x = 0; x < pc::kScreenWidth; ++x) page(n)[y * pc::kScreenWidth + x] = pattern(x, y, n);
}

}  // namespace kittest
