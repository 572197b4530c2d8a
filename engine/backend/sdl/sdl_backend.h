#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/core/engine.h"

union SDL_Event;

namespace pb {

class Platform;
class SdlAudioMixer;
class SdlInputTranslator;
class SdlPainter;

struct SdlBackendOptions {
  WindowOptions window;
  std::filesystem::path contentRoot;
  // Where preferences are kept: SDL's per-user folder for this organisation and app.
  std::string organisation = "picturebook";
  std::string app = "picturebook";
  // A preferences file of the caller's instead (tests, or trying other settings).
  std::filesystem::path preferencesFile;
  // Keep preferences in memory only (tests).
  bool memoryPreferences = false;
  bool sound = true;
};

// The windowed backend: SDL2 window and renderer, the draw list painted once per
// display frame, mouse and touch as touches, SDL_mixer sound, preferences in the
// per-user folder and links through SDL's URL opener. The engine must outlive it.
class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Starts SDL, opens the window, installs the platform set and the sound mixer and
  // becomes the engine's backend. False with error() set when there is no window.
  bool Start(Engine& engine, const SdlBackendOptions& options);
  const std::string& error() const { return error_; }

  // Engine side: SDL's events become input once per step; painting happens in Run.
  void PollInput(Engine& engine) override;
  void Render(Engine&) override {}

  // Steps the engine by the fixed step (1/60 s) as the wall clock advances, and
  // paints and presents once per display frame, until quit is asked for (the
  // window closed, Application::Quit) or, when maxSeconds > 0, that much game time
  // has run.
  void Run(Engine& engine, double maxSeconds = 0);

  // Paints the engine's current state into the back buffer.
  void Paint(Engine& engine);
  void Present();
  // The back buffer as RGBA bytes, rows from the top; read it between Paint and
  // Present.
  std::vector<uint8_t> ReadPixels(int& width, int& height) const;

  bool quitRequested() const;
  int pixelWidth() const;
  int pixelHeight() const;
  SdlPainter& painter() { return *painter_; }
  SdlWindow& window() { return *window_; }
  // Null when sound is off or no device opened.
  SdlAudioMixer* mixer() const { return mixer_; }

  // Undoes Start: saves the preferences, gives the engine back its silent mixer,
  // puts the previous platform set back and closes the window.
  void Shutdown();

 private:
  void HandleKey(const SDL_Event& event);

  std::unique_ptr<SdlSystem> system_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<SdlInputTranslator> input_;
  std::unique_ptr<Platform> previousPlatform_;
  SdlAudioMixer* mixer_ = nullptr;  // owned by the engine's audio service
  Engine* engine_ = nullptr;
  bool started_ = false;
  bool quit_ = false;
  std::string error_;
};

}  // namespace pb
