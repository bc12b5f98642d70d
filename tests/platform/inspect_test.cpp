#include "platform/inspect.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

TEST(Inspect, DumpsEveryValueInNameOrderAsJson) {
  pc::clearInspect();
  int frameClock = 7;
  pc::inspectNumber("frameClock", [&] { return frameClock; });
  pc::inspectText("errorText", [] { return std::string("Say \"hi\"\n\x01"); });
  frameClock = 9;  // read at dump time, not at registration
  EXPECT_EQ(pc::inspectJson(), "{\n  \"errorText\": \"Say \\\"hi\\\"\\n\\u0001\",\n  \"frameClock\": 9\n}\n");
  pc::clearInspect();
  EXPECT_EQ(pc::inspectJson(), "{\n}\n");
}

TEST(Keys, NamesGiveSetOneCodes) {
  struct Case {
    const char* name;
    uint8_t code;
    bool extended;
  };
  for (const Case& c : {Case{"Right", 0x4D, true}, Case{"Keypad 6", 0x4D, false}, Case{"space", 0x39, false},
                        Case{"Left Ctrl", 0x1D, false}, Case{"Right Alt", 0x38, true}, Case{"Keypad +", 0x4E, false},
                        Case{"Q", 0x10, false}, Case{"F10", 0x44, false}, Case{"Escape", 0x01, false}}) {
    const pc::KeyInfo* key = pc::findKeyByName(c.name);
    ASSERT_NE(key, nullptr) << c.name;
    EXPECT_EQ(key->makeCode, c.code) << c.name;
    EXPECT_EQ(key->extended, c.extended) << c.name;
    EXPECT_EQ(pc::findKeyByUsage(key->usbUsage), key) << c.name;
  }
  EXPECT_EQ(pc::findKeyByName("NoSuchKey"), nullptr);
}

}  // namespace
