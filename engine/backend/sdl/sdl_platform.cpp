/*
 * Supplies the platform services of a windowed run on top of SDL: screen, links, preferences
 * location and text measurement. MakeSdlPlatform assembles them into one set, whose screen and
 * text metrics hold references to the window and text renderer, so both must outlive it.
 */
#include "engine/backend/sdl/sdl_platform.h"

#include <SDL.h>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/text_renderer.h"
#include "engine/core/log.h"

namespace pb {

int SdlScreen::width() const { return window_.pixelWidth(); }
int SdlScreen::height() const { return window_.pixelHeight(); }

void SdlScreen::ApplyNeverSleep(bool neverSleep) {
  neverSleep_ = neverSleep;
  if (neverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlBrowser::Open(const std::string& url) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::Warning("Cannot open link " + url + ": " + SDL_GetError());
#else
  Log::Warning("Cannot open link " + url + ": this SDL has no URL opener");
#endif
}

// SDL_GetPrefPath creates the folder if needed and returns a string the caller must free; the path
// copies it before that happens.
std::filesystem::path SdlPreferencesFile(std::string_view organisation, std::string_view app) {
  char* folder = SDL_GetPrefPath(std::string(organisation).c_str(), std::string(app).c_str());
  if (!folder) {
    Log::Warning(std::string("No preferences folder: ") + SDL_GetError() +
                 "; settings are not kept.");
    return {};
  }
  std::filesystem::path file = std::filesystem::path(folder) / "preferences.txt";
  SDL_free(folder);
  return file;
}

float SdlTextMetrics::PreferredHeight(std::string_view text, std::string_view fontPath,
                                      int fontSize, float width) const {
  // The width is cut to whole pixels, so 200.7 wraps at 200. A width of zero or less passes 0,
  // which breaks lines only at newlines.
  return float(texts_.MeasureHeight(text, fontPath, fontSize, width > 0 ? int(width) : 0));
}

std::unique_ptr<Platform> MakeSdlPlatform(const SdlWindow& window, SdlTextRenderer& texts,
                                          std::filesystem::path contentRoot,
                                          const std::filesystem::path& preferencesFile) {
  // Starting from the headless set leaves a working service in each slot not replaced below. That
  // includes preferences, which keep the headless version when the path is empty.
  auto platform = Platform::MakeHeadless();
  platform->screen = std::make_unique<SdlScreen>(window);
  platform->browser = std::make_unique<SdlBrowser>();
  platform->application = std::make_unique<SdlApplication>();
  platform->textMetrics = std::make_unique<SdlTextMetrics>(texts);
  if (!preferencesFile.empty())
    platform->preferences = std::make_unique<FilePreferences>(preferencesFile);
  platform->resources = std::make_unique<Resources>(std::move(contentRoot));
  return platform;
}

}  // namespace pb
