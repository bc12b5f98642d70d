#include "platform/sdl/sdl_gamepad.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/ports.h"
#include "shell/entry.h"

namespace {

constexpr uint16_t kGamePort = 0x201;

// Reads until the X axis one-shot ends, as a game's counting loop does.
int xPulse() {
  pc::outp(kGamePort, 0);
  int reads = 0;
  while ((pc::inp(kGamePort) & 1) && reads < 10000) ++reads;
  return reads;
}

// A virtual controller, as SDL offers for tests, stands in for a real one.
class SdlGamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEverything();
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    device_ = attachPad();
    ASSERT_GE(device_, 0) << SDL_GetError();
    deliverEvents();
    stick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    ASSERT_NE(stick_, nullptr) << "the gamepad did not open the controller";
  }
  static int attachPad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    return SDL_JoystickAttachVirtualEx(&description);
  }
  void TearDown() override {
    gamepad_.close();
    SDL_Quit();
    resetEverything();
  }
  void deliverEvents() {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) gamepad_.handle(event);
  }

  pc::SdlGamepad gamepad_;
  int device_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(SdlGamepadTest, StandsForTheJoystickOnTheGamePort) {
  EXPECT_EQ(pc::inp(kGamePort) & 0x30, 0x30);  // connected, both buttons up
  EXPECT_NEAR(xPulse(), 400, 2);               // centred

  SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_B, 1);
  deliverEvents();
  EXPECT_EQ(pc::inp(kGamePort) & 0x30, 0x10);  // button 2 down
  EXPECT_NEAR(xPulse(), 20, 2);                // full left

  SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);  // the pad's cross wins
  SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_B, 0);
  SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_A, 1);
  deliverEvents();
  EXPECT_EQ(pc::inp(kGamePort) & 0x30, 0x20);  // button 1 down
  EXPECT_NEAR(xPulse(), 780, 2);               // full right

  ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
  deliverEvents();
  EXPECT_EQ(pc::inp(kGamePort), 0xFF);  // unplugged: no stick at all
}

TEST_F(SdlGamepadTest, TheFirstPadStandsForTheStickAndASecondTakesOverWhenItGoes) {
  const int second = attachPad();
  ASSERT_GE(second, 0) << SDL_GetError();
  SDL_Joystick* other = SDL_JoystickOpen(second);  // to move it; the game opens it as a controller
  ASSERT_NE(other, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualAxis(other, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  deliverEvents();
  EXPECT_NEAR(xPulse(), 400, 2) << "the first pad plugged in still rules";

  ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
  deliverEvents();
  SDL_JoystickSetVirtualAxis(other, SDL_CONTROLLER_AXIS_LEFTX, 32767);  // a fresh report
  deliverEvents();
  EXPECT_EQ(pc::inp(kGamePort) & 0x30, 0x30) << "still connected";
  EXPECT_NEAR(xPulse(), 780, 2) << "the second pad's stick";
  SDL_JoystickClose(other);
}

}  // namespace
