#pragma once
// The window that stands for the monitor. It draws with the CPU into the
// window's own surface (no renderer, no textures, no graphics driver): the
// picture is small, changes at most 12 times a second in play, and a
// whole-number enlargement is a copy, while a software OpenGL costs far
// more time and memory for the same picture.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/screenshot_files.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/sdl/sdl_scaler.h"

namespace pc {

class SdlVideo {
 public:
  SdlVideo() = default;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() { close(); }

  // False (with the reason) when no window can be opened.
  bool open(int scale, bool aspect, bool fullscreen, std::string& error);
  void close();
  bool isOpen() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  void show(const DisplayMemory& memory);  // draws only when something visible changed
  void toggleFullscreen();
  void invalidate() { dirty_ = true; }  // the window was exposed or resized
  // What the window shows now: the monitor's picture at its own size, and
  // as drawn in the window (without the border round it). False before
  // anything was drawn.
  bool capture(RgbPicture& picture, RgbPicture& window);

 private:
  bool sameAsShown(const DisplayMemory& memory, bool blinkOn) const;
  void remember(const DisplayMemory& memory, bool blinkOn);
  void convert(const DisplayMemory& memory, bool blinkOn);
  void compareFrame();
  void draw(const DisplayMemory& memory, bool whole);
  SDL_Surface* drawingSurface(SDL_Surface* window);

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* converted_ = nullptr;  // for a window whose pixels are not 32-bit RGB
  int scale_ = 0;
  bool aspect_ = true;
  bool dirty_ = true;
  PictureScaler scaler_;

  ArgbPicture frame_;             // a picture made whole, before it is drawn
  ArgbPicture drawn_;             // the one in the window now
  std::vector<uint8_t> changed_;  // its rows that differ from the one before
  Uint32 drawnBorder_ = 0;
  PictureLayout drawnLayout_;
  // What the window shows now, to skip redrawing a still picture.
  Page shownPage_{};
  std::array<uint8_t, kPaletteRegisters> shownPalette_{};
  std::array<TextCell, kTextColumns * kTextRows> shownText_{};
  uint8_t shownMode_ = 0xFF;
  bool shownBlink_ = false;
};

}  // namespace pc
