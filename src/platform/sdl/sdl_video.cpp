#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <string>

#include "platform/sdl/sdl_layout.h"
#include "platform/sdl/sdl_pixels.h"

namespace pc {
namespace {

constexpr uint32_t kBlinkRefreshes = 16;  // the EGA blinks every 16 refreshes
// A still picture is drawn again every 5 seconds all the same, in case the
// window system resized or uncovered the window without telling. (Drawing
// is cheap on a graphics card but not in a software renderer, so not often.)
constexpr int kRefreshesPerRedraw = 300;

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
  texturesLost();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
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
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    error = SDL_GetError();
    close();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();  // keys only, as the PC had; no input method in between
  return true;
}

void SdlVideo::texturesLost() {
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (picture_) SDL_DestroyTexture(picture_);
  enlarged_ = picture_ = nullptr;
  dirty_ = true;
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

// The streamed picture at its own size, and its enlargement by a whole
// number with sharp pixels; only the last stretch to 4:3 is smoothed, so
// rows stay even however the window is sized.
bool SdlVideo::prepareTextures(int width, int height, int scale) {
  int oldWidth = 0, oldHeight = 0;
  if (picture_) SDL_QueryTexture(picture_, nullptr, nullptr, &oldWidth, &oldHeight);
  if (!picture_ || oldWidth != width || oldHeight != height) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!picture_) return false;
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    enlargedScale_ = 0;
  }
  if (!enlarged_ || enlargedScale_ != scale) {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    enlarged_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width * scale, height * scale);
    if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    enlargedScale_ = scale;
  }
  return true;
}

void SdlVideo::draw(const DisplayMemory& memory) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &windowWidth, &windowHeight);
  const PictureLayout layout = placePicture(windowWidth, windowHeight, frame_.width, frame_.height, aspect_, scale_);
  if (!prepareTextures(frame_.width, frame_.height, layout.scale)) return;
  SDL_UpdateTexture(picture_, nullptr, frame_.pixels.data(), frame_.width * 4);

  SDL_Texture* source = picture_;
  if (enlarged_ && SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    source = enlarged_;
  }
  const Rgb border = egaColour(memory.palette[kBorderRegister]);
  SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect target{layout.x, layout.y, layout.width, layout.height};
  SDL_RenderCopy(renderer_, source, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void SdlVideo::show(const DisplayMemory& memory) {
  if (!renderer_) return;
  const bool blinkOn = blinkPhase(memory);
  if (++stillRefreshes_ < kRefreshesPerRedraw && !dirty_ && sameAsShown(memory, blinkOn)) return;
  stillRefreshes_ = 0;
  convert(memory, blinkOn);
  remember(memory, blinkOn);
  draw(memory);
  dirty_ = false;
}

}  // namespace pc
