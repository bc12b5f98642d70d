/*
 * Hand-made SDL key events go one after another through a single SdlKeyboard, and each KeyEffect
 * is compared with a table: the PC key, its direction, and the full-screen and screenshot
 * requests. The table's order matters because the keyboard remembers what earlier events did. A
 * second test needs no such state: it maps single terminal characters to key names and looks each
 * name up among the PC's keys.
 */
#include "platform/sdl/sdl_keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "platform/sdl/sdl_terminal_keys.h"

namespace {

// The event starts zeroed, so the fields not set here are 0. The modifiers are those passed in,
// not worked out from earlier events: a step with Alt held must say so itself.
SDL_KeyboardEvent keyEvent(bool down, SDL_Scancode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_KeyboardEvent event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat ? 1 : 0;
  event.keysym.scancode = code;
  event.keysym.mod = mod;
  return event;
}

TEST(SdlKeyboard, TurnsEventsIntoPcKeys) {
  struct Step {
    SDL_KeyboardEvent event;
    const char* key;  // nullptr: the PC sees nothing
    bool pressed;
    bool toggle;
    bool shot;
  };
  // An Enter pressed with Alt stays hidden from the PC until its own release, even if Alt goes up
  // first: its repeat then carries no modifier, yet must not arrive as a plain Return. Only the
  // next fresh press does.
  const Step steps[] = {
      {keyEvent(true, SDL_SCANCODE_RIGHT), "Right", true, false, false},
      {keyEvent(true, SDL_SCANCODE_RIGHT, KMOD_NONE, true), "Right", true, false, false},  // typematic repeat
      {keyEvent(false, SDL_SCANCODE_RIGHT), "Right", false, false, false},
      {keyEvent(true, SDL_SCANCODE_LALT, KMOD_LALT), "Left Alt", true, false, false},
      {keyEvent(true, SDL_SCANCODE_RETURN, KMOD_LALT), nullptr, false, true, false},  // Alt+Enter: fullscreen
      {keyEvent(true, SDL_SCANCODE_RETURN, KMOD_LALT, true), nullptr, false, false, false},
      {keyEvent(false, SDL_SCANCODE_LALT), "Left Alt", false, false, false},
      {keyEvent(true, SDL_SCANCODE_RETURN, KMOD_NONE, true), nullptr, false, false, false},  // still that Enter
      {keyEvent(false, SDL_SCANCODE_RETURN), nullptr, false, false, false},
      {keyEvent(true, SDL_SCANCODE_RETURN), "Return", true, false, false},  // a plain Enter again
      {keyEvent(false, SDL_SCANCODE_RETURN), "Return", false, false, false},
      {keyEvent(true, SDL_SCANCODE_KP_ENTER, KMOD_RALT), nullptr, false, true, false},
      {keyEvent(false, SDL_SCANCODE_KP_ENTER), nullptr, false, false, false},
      {keyEvent(true, SDL_SCANCODE_AUDIOMUTE), nullptr, false, false, false},  // no such key on the PC
      {keyEvent(true, SDL_SCANCODE_LCTRL, KMOD_LCTRL), "Left Ctrl", true, false, false},
      {keyEvent(true, SDL_SCANCODE_F12, KMOD_LCTRL), nullptr, false, false, true},  // a screenshot, whatever is held
      {keyEvent(true, SDL_SCANCODE_F12, KMOD_LCTRL, true), nullptr, false, false, false},  // one per press
      {keyEvent(false, SDL_SCANCODE_F12, KMOD_LCTRL), nullptr, false, false, false},
      {keyEvent(false, SDL_SCANCODE_LCTRL), "Left Ctrl", false, false, false},
      {keyEvent(true, SDL_SCANCODE_F12), nullptr, false, false, true},
      {keyEvent(false, SDL_SCANCODE_F12), nullptr, false, false, false},
      {keyEvent(true, SDL_SCANCODE_F11), "F11", true, false, false},
  };
  // Made once, outside the loop: a new one for each step would have forgotten that an Enter had
  // been taken for full screen.
  pc::SdlKeyboard keyboard;
  int index = 0;
  for (const Step& step : steps) {
    const pc::KeyEffect effect = keyboard.translate(step.event);
    EXPECT_EQ(effect.toggleFullscreen, step.toggle) << "step " << index;
    EXPECT_EQ(effect.takeScreenshot, step.shot) << "step " << index;
    // With no key expected, the pressed value in the table is only a filler and is not compared.
    if (step.key == nullptr) {
      EXPECT_EQ(effect.key, nullptr) << "step " << index;
    } else {
      // Stops the test here, since the next line reads through the pointer.
      ASSERT_NE(effect.key, nullptr) << "step " << index;
      EXPECT_EQ(std::string(effect.key->name), step.key) << "step " << index;
      EXPECT_EQ(effect.pressed, step.pressed) << "step " << index;
    }
    ++index;
  }
}

TEST(SdlKeyboard, TypesTerminalCharactersAsPcKeys) {
  struct Case {
    char c;
    const char* key;
  };
  // Both cases of a letter give the one key, named by its capital. A line feed is Return but a
  // carriage return is nothing, and '\xE9' is a negative number where char is signed.
  const Case cases[] = {{'\n', "Return"},   {'a', "A"},      {'Q', "Q"},     {'0', "0"},
                        {'9', "9"},         {' ', "Space"},  {'.', "."},     {27, "Escape"},
                        {127, "Backspace"}, {'\r', nullptr}, {'~', nullptr}, {'\xE9', nullptr}};
  for (const Case& c : cases) {
    const char* key = pc::keyNameForCharacter(c.c);
    if (c.key == nullptr) {
      EXPECT_EQ(key, nullptr) << int(c.c);
    } else {
      ASSERT_NE(key, nullptr) << int(c.c);
      EXPECT_STREQ(key, c.key);
      EXPECT_NE(pc::findKeyByName(key), nullptr) << key;  // a key the PC has
    }
  }
}

}  // namespace
