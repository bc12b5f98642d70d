#pragma once
// The program's keyboard on the test host, with keys typed ahead: they
// arrive one by one as the code under test waits for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/capture_host.h"
#include "devices/keyboard.h"
#include "platform/machine.h"
#include "shell/entry.h"

class TypedKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    powerOn(host);
    installKeyboard();
  }
  // Each key pressed and released, in order.
  void type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      ASSERT_TRUE(pc::pushKey(key, true)) << key;
      ASSERT_TRUE(pc::pushKey(key, false)) << key;
    }
  }
  CaptureHost host;
};
