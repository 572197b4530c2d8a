#include "engine/backend/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/quiet_stderr.h"
#include "engine/core/log.h"

namespace pb {

SdlSystem::SdlSystem() {
  // Touch and mouse each reach the game once: no mouse made up from touches and
  // no touches made up from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // SDL falls back to drivers that show nothing when there is no display; those
  // are for whoever asks for them by name (benchmarks), not a silent default.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
    error_ = "no display to open a window on (video driver \"" + driver + "\")";
    SDL_Quit();
    return;
  }
  // Sound is optional: the game plays on silently without a device, which
  // the mixer says once when it cannot open one.
  {
    QuietStderr quiet;
    SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  int imageFlags = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(imageFlags) & imageFlags) != imageFlags)
    Log::Warning(std::string("SDL_image: ") + IMG_GetError());
  if (TTF_Init() != 0) {
    Log::Warning(std::string("SDL_ttf: ") + TTF_GetError() + "; texts are not drawn.");
  } else {
    fontsStarted_ = true;
  }
  ok_ = true;
}

SdlSystem::~SdlSystem() {
  if (!ok_) return;
  if (fontsStarted_) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowOptions& o) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, flags);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  if (!o.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderDriver.c_str());
  // A software-rendered frame reaches the screen as a plain copy: SDL would
  // otherwise upload it each frame to a GL texture, which without a GPU is a
  // second software renderer costing as much as the drawing itself.
  if (o.renderDriver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 rendererFlags = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (!renderer_) {
    error_ = std::string("cannot create the renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    Log::Info(std::string("SDL renderer: ") + info.name);
  return true;
}

int SdlWindow::pixelWidth() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlWindow::pixelHeight() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

float SdlWindow::pointsPerPixelX() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  int pw = pixelWidth();
  return pw > 0 && w > 0 ? float(w) / float(pw) : 1.0f;
}

float SdlWindow::pointsPerPixelY() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  int ph = pixelHeight();
  return ph > 0 && h > 0 ? float(h) / float(ph) : 1.0f;
}

bool SdlWindow::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetFullscreen(bool on) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Full screen: ") + SDL_GetError());
}

}  // namespace pb
