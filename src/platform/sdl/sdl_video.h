#pragma once
// The window that stands for the monitor.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/sdl/sdl_pixels.h"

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
  void show(const DisplayMemory& memory);  // draws only when something visible changed
  void toggleFullscreen();
  void invalidate() { dirty_ = true; }  // the window was exposed or resized
  void texturesLost();                  // the renderer lost them (a device reset)

 private:
  bool sameAsShown(const DisplayMemory& memory, bool blinkOn) const;
  void remember(const DisplayMemory& memory, bool blinkOn);
  void convert(const DisplayMemory& memory, bool blinkOn);
  bool prepareTextures(int width, int height, int scale);
  void draw(const DisplayMemory& memory);

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;   // the PC's pixels, streamed
  SDL_Texture* enlarged_ = nullptr;  // the whole-number enlargement, stretched 4:3 from here
  int enlargedScale_ = 0;
  int scale_ = 0;
  bool aspect_ = true;
  bool dirty_ = true;
  int stillRefreshes_ = 0;  // shows skipped since the last draw

  ArgbPicture frame_;  // the picture last converted
  // What the window shows now, to skip redrawing a still picture.
  Page shownPage_{};
  std::array<uint8_t, kPaletteRegisters> shownPalette_{};
  std::array<TextCell, kTextColumns * kTextRows> shownText_{};
  uint8_t shownMode_ = 0xFF;
  bool shownBlink_ = false;
};

}  // namespace pc
