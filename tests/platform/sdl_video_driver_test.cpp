#include "platform/sdl/sdl_video_driver.h"

#include <gtest/gtest.h>

namespace {

// Where the Wayland library finds a compositor, and where it cannot (it
// then prints its complaint): only the latter leaves the Wayland driver out.
TEST(VideoDrivers, WaylandIsLeftOutOnlyWhereItCannotBeReached) {
  const std::vector<std::string> sdlOrder = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
  struct Case {
    const char* name;
    pc::WaylandPlaces places;
    std::string drivers;  // empty: SDL's own choice
  };
  const std::string withoutWayland = "x11,KMSDRM,offscreen,dummy";
  for (const Case& c : std::vector<Case>{
           {"a Wayland desktop", {nullptr, "wayland-0", "/run/user/1000"}, ""},
           {"a runtime directory, no display named", {nullptr, nullptr, "/run/user/1000"}, ""},
           {"a display by its full path", {nullptr, "/run/user/1000/wayland-0", nullptr}, ""},
           {"a connection handed over", {"5", nullptr, nullptr}, ""},
           {"nothing at all", {}, withoutWayland},
           {"a display named, no runtime directory", {nullptr, "wayland-0", nullptr}, withoutWayland},
           {"empty values", {"", "", ""}, withoutWayland},
           {"a runtime directory that is no full path", {nullptr, nullptr, "run/user"}, withoutWayland},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pc::videoDriversToTry(sdlOrder, pc::waylandReachable(c.places)), c.drivers);
  }
  EXPECT_EQ(pc::videoDriversToTry({"x11", "offscreen"}, false), "");  // an SDL without Wayland: its own choice
}

}  // namespace
