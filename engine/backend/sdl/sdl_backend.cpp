/*
 * Runs the game in an SDL window: Start builds the SDL objects and installs them, Run drives the
 * loop, and Shutdown takes it all down again. Wall time accumulates in Run and is spent in fixed
 * engine steps; SDL events are drained in PollInput, where the translator sees an event first and
 * window shortcuts get what it leaves. After the steps, the loop updates the sound, paints and
 * presents. Platform services and the sound mixer are handed to owners outside this class, so the
 * order of teardown matters.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/sdl_audio_mixer.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {
// Beyond this much wall time behind, the simulation drops time rather than
// running ever more steps per frame.
constexpr double kMaxCatchUpSeconds = 0.25;

void SavePreferences() {
  if (auto& prefs = Platform::Get().preferences) prefs->Save();
}
}  // namespace

SdlBackend::SdlBackend() : input_(std::make_unique<SdlInputTranslator>()) {}

SdlBackend::~SdlBackend() { Shutdown(); }

// Either early failure keeps its message in error_ and releases what was already made, window
// before system. Since started_ is still false then, a later Shutdown does nothing.
bool SdlBackend::Start(Engine& engine, const SdlBackendOptions& o) {
  system_ = std::make_unique<SdlSystem>();
  if (!system_->ok()) {
    error_ = "cannot start SDL: " + system_->error();
    system_.reset();
    return false;
  }
  window_ = std::make_unique<SdlWindow>();
  if (!window_->Open(o.window)) {
    error_ = window_->error();
    window_.reset();
    system_.reset();
    return false;
  }
  painter_ = std::make_unique<SdlPainter>(window_->renderer());
  // Memory-only wins over a given file, and a given file wins over the per-user folder. The empty
  // path is what tells MakeSdlPlatform to write no file.
  std::filesystem::path prefs = o.memoryPreferences         ? std::filesystem::path()
                                : !o.preferencesFile.empty() ? o.preferencesFile
                                                             : SdlPreferencesFile(o.organisation, o.app);
  previousPlatform_ =
      Platform::Set(MakeSdlPlatform(*window_, painter_->texts(), o.contentRoot, prefs));
  engine_ = &engine;
  started_ = true;
  if (o.sound) {
    auto mixer = std::make_unique<SdlAudioMixer>();
    if (mixer->Open()) {
      // The raw pointer is taken before the move, as the audio service owns the mixer from then
      // on. If Open fails, the mixer dies with this scope and mixer_ stays null.
      mixer_ = mixer.get();
      engine.Service<AudioService>().SetMixer(std::move(mixer));
    }
  }
  engine.SetBackend(this);
  return true;
}

// Clearing started_ first makes a second call harmless, such as the destructor's after an explicit
// Shutdown. Preferences are saved while the SDL platform set is still the current one.
void SdlBackend::Shutdown() {
  if (!started_) return;
  started_ = false;
  SavePreferences();
  // The engine is touched only if it is still the current one; the comparison itself does not
  // dereference engine_.
  if (engine_ == Engine::Current()) {
    if (mixer_) engine_->Service<AudioService>().SetMixer(nullptr);
    engine_->SetBackend(nullptr);
  }
  mixer_ = nullptr;
  engine_ = nullptr;
  // The SDL services refer to the window: they go first.
  Platform::Set(std::move(previousPlatform_));
  // The platform's text metrics refer to the painter's text renderer, so the painter outlives that
  // set. Its textures belong to the window's renderer, so it goes before the window.
  painter_.reset();
  window_.reset();
  system_.reset();
}

// Two sources count: SDL_QUIT, remembered in quit_, and the game's own Quit call. The cast gives
// null when another kind of application service is installed.
bool SdlBackend::quitRequested() const {
  if (quit_) return true;
  auto* app = dynamic_cast<SdlApplication*>(Platform::Get().application.get());
  return app && app->quitRequested();
}

int SdlBackend::pixelWidth() const { return window_ ? window_->pixelWidth() : 0; }
int SdlBackend::pixelHeight() const { return window_ ? window_->pixelHeight() : 0; }

// Gets only events the translator left over, so during text entry Alt+Enter finishes the entry
// instead of switching the screen mode. Escape leaves full screen but does nothing in a window.
void SdlBackend::HandleKey(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return;
  SDL_Keycode key = e.key.keysym.sym;
  bool altEnter = (key == SDLK_RETURN) && (e.key.keysym.mod & KMOD_ALT);
  if (key == SDLK_F11 || altEnter) {
    window_->SetFullscreen(!window_->fullscreen());
  } else if (key == SDLK_ESCAPE && window_->fullscreen()) {
    window_->SetFullscreen(false);
  }
}

void SdlBackend::PollInput(Engine& engine) {
  Platform::Get().Pump();
  if (!window_) return;
  Input& input = engine.input();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->window(), &ww, &wh);
  // Sizes are refreshed before events are read, so positions follow a resized window.
  input_->SetGeometry({float(ww), float(wh)},
                      {float(window_->pixelWidth()), float(window_->pixelHeight())});
  bool wantText = SdlInputTranslator::WantsTextInput(input);
  if (wantText != bool(SDL_IsTextInputActive())) {
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_APP_WILLENTERBACKGROUND ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
      SavePreferences();
    bool consumed = input_->Handle(e, input);
    if (!consumed) HandleKey(e);
  }
}

void SdlBackend::Paint(Engine& engine) {
  if (painter_) painter_->Paint(engine, pixelWidth(), pixelHeight());
}

void SdlBackend::Present() {
  if (window_) SDL_RenderPresent(window_->renderer());
}

// On failure both sizes become 0 along with the empty result, so the byte count equals width *
// height * 4 either way.
std::vector<uint8_t> SdlBackend::ReadPixels(int& width, int& height) const {
  width = pixelWidth();
  height = pixelHeight();
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  if (!window_ || pixels.empty() ||
      SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                           width * 4) != 0) {
    width = height = 0;
    return {};
  }
  return pixels;
}

void SdlBackend::Run(Engine& engine, double maxSeconds) {
  const double step = Engine::kFixedStep;
  const double frequency = double(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  double behind = step;  // the first frame steps at once
  double ran = 0;
  // The tolerance absorbs rounding in the summed steps: sixty additions of 1/60 may land just
  // under 1.0, which would otherwise cost an extra step.
  auto done = [&] { return quitRequested() || (maxSeconds > 0 && ran >= maxSeconds - 1e-9); };
  while (!done()) {
    uint64_t now = SDL_GetPerformanceCounter();
    // With steps of 1/60 s the cap of 0.25 s allows about 15 steps per frame. After a 2 s stall,
    // the remaining time is discarded.
    behind = std::min(behind + double(now - last) / frequency, kMaxCatchUpSeconds);
    last = now;
    // Quitting is checked again between steps, because a step can itself bring in the request.
    // Time short of a full step stays in `behind` for the next frame.
    while (behind >= step && !done()) {
      engine.Step(step);
      behind -= step;
      ran += step;
    }
    if (mixer_) mixer_->Update();
    Paint(engine);
    Present();
    // Without vsync (or on a display that ignores it) a frame can take no time.
    uint64_t spent = SDL_GetPerformanceCounter() - now;
    if (double(spent) / frequency < 0.001) SDL_Delay(1);
  }
}

}  // namespace pb
