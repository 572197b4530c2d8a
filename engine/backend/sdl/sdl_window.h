#pragma once
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace pb {

struct WindowOptions {
  std::string title = "Picture book";
  int width = 1024;
  int height = 768;
  bool fullscreen = false;
  bool vsync = true;
  // Forces one of SDL's render drivers ("software", "opengl"...); empty lets SDL pick.
  std::string renderDriver;
};

// SDL itself (video, audio, events) with its image and font add-ons, once per process
// while an instance lives.
class SdlSystem {
 public:
  SdlSystem();
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // False when SDL could not start (no display, say); error() tells why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool fontsStarted_ = false;
  std::string error_;
};

// A resizable window and its accelerated (or software) renderer.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False (and error() set) when the window or its renderer cannot be made.
  bool Open(const WindowOptions& options);
  const std::string& error() const { return error_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Drawable pixels, which differ from the window's size on high-density screens.
  int pixelWidth() const;
  int pixelHeight() const;
  // Window coordinates (as mouse events give them) per drawable pixel.
  float pointsPerPixelX() const;
  float pointsPerPixelY() const;

  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

}  // namespace pb
