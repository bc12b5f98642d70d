#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <string>

#include "platform/sdl/sdl_layout.h"
#include "platform/sdl/sdl_pixels.h"

namespace pc {
namespace {

constexpr uint32_t kBlinkRefreshes = 16;  // the EGA blinks every 16 refreshes

bool plainRgb(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void copyToRgb(const uint32_t* pixels, int width, int height, int pitch, RgbPicture& out) {
  out.width = width;
  out.height = height;
  out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  uint8_t* to = out.rgb.data();
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      *to++ = static_cast<uint8_t>(row[x] >> 16);
      *to++ = static_cast<uint8_t>(row[x] >> 8);
      *to++ = static_cast<uint8_t>(row[x]);
    }
  }
}

bool graphicsMode(const DisplayMemory& memory) { return memory.videoMode != kTextVideoMode; }

const Page& displayedPage(const DisplayMemory& memory) {
  return memory.pages[std::clamp(memory.shownPage, 0, kPageCount - 1)];
}

bool sameText(const std::array<TextCell, kTextColumns * kTextRows>& a,
              const std::array<TextCell, kTextColumns * kTextRows>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const TextCell& x, const TextCell& y) {
    return x.character == y.character && x.attribute == y.attribute;
  });
}

// The phase of the blinking text; always on while no cell blinks, so that a
// still text screen is not drawn again at every change of phase.
bool blinkPhase(const DisplayMemory& memory) {
  const bool anyBlinking =
      std::any_of(memory.text.begin(), memory.text.end(), [](const TextCell& cell) { return cell.attribute & 0x80; });
  return !anyBlinking || memory.refreshCount / kBlinkRefreshes % 2 == 0;
}

}  // namespace

void SdlVideo::close() {
  if (converted_) SDL_FreeSurface(converted_);
  converted_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

bool SdlVideo::open(int scale, bool aspect, bool fullscreen, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Without a screen SDL falls back on drivers that draw into memory: a
  // window there is one nobody sees, so it counts as no display.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    error = "no screen to show a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  videoStarted_ = true;
  // On X11 the window's surface is then a shared-memory image the X server
  // reads straight, instead of a texture of an OpenGL context (which, on a
  // machine without a graphics card, is a software renderer of its own).
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  scale_ = scale;
  aspect_ = aspect;
  int width = 0, height = 0;
  windowSizeFor(kScreenWidth, kScreenHeight, aspect, scale, width, height);
  SDL_Rect usable;
  if (scale == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {  // the default size, made to fit a small screen
    for (int factor = 2; factor >= 1 && (width > usable.w || height > usable.h); --factor) {
      windowSizeFor(kScreenWidth, kScreenHeight, aspect, factor, width, height);
    }
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Lexiquest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    error = SDL_GetError();
    close();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();  // keys only, as the PC had; no input method in between
  return true;
}

void SdlVideo::toggleFullscreen() {
  if (!window_) return;
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  dirty_ = true;
}

bool SdlVideo::sameAsShown(const DisplayMemory& memory, bool blinkOn) const {
  if (memory.videoMode != shownMode_ || memory.palette != shownPalette_) return false;
  if (graphicsMode(memory)) return displayedPage(memory) == shownPage_;
  return sameText(memory.text, shownText_) && blinkOn == shownBlink_;
}

void SdlVideo::remember(const DisplayMemory& memory, bool blinkOn) {
  shownMode_ = memory.videoMode;
  shownPalette_ = memory.palette;
  if (graphicsMode(memory)) {
    shownPage_ = displayedPage(memory);
  } else {
    shownText_ = memory.text;
    shownBlink_ = blinkOn;
  }
}

// The picture as the monitor shows it.
void SdlVideo::convert(const DisplayMemory& memory, bool blinkOn) {
  if (graphicsMode(memory)) {
    pictureOfGraphicsPage(memory, frame_);
  } else {
    pictureOfScreen(blinkOn, frame_);
  }
}

// Where the picture is drawn: the window's pixels when they are 32-bit RGB,
// else a surface of that kind the window's size, converted onto it after.
SDL_Surface* SdlVideo::drawingSurface(SDL_Surface* window) {
  if (plainRgb(window)) return window;
  if (!converted_ || converted_->w != window->w || converted_->h != window->h) {
    if (converted_) SDL_FreeSurface(converted_);
    converted_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  return converted_;
}

// The rows of `frame_` that differ from `drawn_`, or none when the two
// pictures are not of one size.
void SdlVideo::compareFrame() {
  const bool sameSize = drawn_.width == frame_.width && drawn_.height == frame_.height;
  changed_.assign(sameSize ? static_cast<std::size_t>(frame_.height) : 0, 0);
  for (int y = 0; sameSize && y < frame_.height; ++y) {
    const auto row = static_cast<std::ptrdiff_t>(y) * frame_.width;
    changed_[y] = !std::equal(frame_.pixels.begin() + row, frame_.pixels.begin() + row + frame_.width,
                              drawn_.pixels.begin() + row);
  }
}

// Draws `drawn_` into the window: the rows flagged in `changed_`, or the
// whole window when `whole` or when it must be drawn afresh.
void SdlVideo::draw(const DisplayMemory& memory, bool whole) {
  SDL_Surface* window = SDL_GetWindowSurface(window_);  // a new one after a resize
  if (!window) return;
  SDL_Surface* surface = drawingSurface(window);
  if (!surface) return;
  const PictureLayout layout = placePicture(surface->w, surface->h, drawn_.width, drawn_.height, aspect_, scale_);
  const Rgb border = egaColour(memory.palette[kBorderRegister]);
  const Uint32 borderPixel = SDL_MapRGB(surface->format, border.r, border.g, border.b);
  const SDL_Rect margins[] = {{0, 0, surface->w, layout.y},
                              {0, layout.y + layout.height, surface->w, surface->h - layout.y - layout.height},
                              {0, layout.y, layout.x, layout.height},
                              {layout.x + layout.width, layout.y, surface->w - layout.x - layout.width, layout.height}};
  whole = whole || dirty_ || surface != window || borderPixel != drawnBorder_ || changed_.empty();
  drawnBorder_ = borderPixel;
  drawnLayout_ = layout;
  if (whole) changed_.clear();
  if (whole) {
    for (const SDL_Rect& margin : margins)
      if (margin.w > 0 && margin.h > 0) SDL_FillRect(surface, &margin, borderPixel);
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const auto spans =
      scaler_.draw(drawn_, layout, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, changed_);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    if (surface != window) SDL_BlitSurface(surface, nullptr, window, nullptr);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  std::vector<SDL_Rect> rects;
  for (const PictureScaler::Span& span : spans)
    rects.push_back({layout.x, layout.y + span.first, layout.width, span.count});
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool SdlVideo::capture(RgbPicture& picture, RgbPicture& window) {
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (surface && !plainRgb(surface)) surface = converted_;  // drawn there, then converted
  const PictureLayout& layout = drawnLayout_;
  if (!surface || drawn_.width == 0 || layout.width <= 0 || layout.x + layout.width > surface->w ||
      layout.y + layout.height > surface->h)
    return false;
  copyToRgb(drawn_.pixels.data(), drawn_.width, drawn_.height, drawn_.width, picture);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int pitch = surface->pitch / 4;
  const uint32_t* origin = static_cast<const uint32_t*>(surface->pixels) + layout.y * pitch + layout.x;
  copyToRgb(origin, layout.width, layout.height, pitch, window);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// Nothing is done for a picture that is already in the window; the window
// system says when it must be drawn again (uncovered, resized). A new
// picture of the same page kind and palette is made and drawn only where
// its rows differ from the page last shown.
void SdlVideo::show(const DisplayMemory& memory) {
  if (!window_) return;
  const bool rowsOnly = !dirty_ && graphicsMode(memory) && memory.videoMode == shownMode_ &&
                        memory.palette == shownPalette_ && drawn_.width == kScreenWidth &&
                        drawn_.height == kScreenHeight;
  if (rowsOnly) {
    if (convertChangedRows(memory, shownPage_, drawn_, changed_)) draw(memory, false);
    return;
  }
  const bool blinkOn = blinkPhase(memory);
  if (!dirty_ && sameAsShown(memory, blinkOn)) return;
  convert(memory, blinkOn);
  remember(memory, blinkOn);
  compareFrame();
  std::swap(drawn_, frame_);
  draw(memory, dirty_);
  dirty_ = false;
}

}  // namespace pc
