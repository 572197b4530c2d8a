/*
 * Turns strings into SDL textures and measures their height, resolving font names to files along
 * the way. Render looks in the texture cache first, then opens or reuses a font, rasterises the
 * text and stores the result. EndFrame advances the frame counter that Render stamps on entries
 * and drops those unused for long, so it has to be called once per frame. Problems are logged once
 * each through reported_.
 */
#include "engine/backend/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {

constexpr std::string_view kGameFont = "Fonts/ALS Dereza Regular";
constexpr uint64_t kKeepFrames = 120;

// Returns the first candidate that exists, so a font beside the program beats the system ones, or
// an empty path if none does. The error_code overload keeps an unreadable folder from throwing.
std::filesystem::path SystemFont() {
  std::vector<std::filesystem::path> candidates;
  // A font shipped beside the program (the Android build bundles one).
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(std::filesystem::path(base) / "fonts" / "DejaVuSans.ttf");
    SDL_free(base);
  }
  for (const char* p :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf"})
    candidates.emplace_back(p);
  std::error_code ec;
  for (auto& c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  return {};
}

}  // namespace

SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.image.texture);
  // Fonts may not be closed once SDL_ttf has shut down, hence the check.
  if (TTF_WasInit())
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// Rounds to coarser steps as sizes grow, so a gradually scaled text needs fewer fonts and
// textures: 15.6 gives 16, 51 gives 50 and 103 gives 96. Results stay within 4 to 400.
int SdlTextRenderer::QuantizeSize(float pixels) {
  int size = int(std::lround(pixels));
  size = std::clamp(size, 4, 400);
  if (size <= 32) return size;
  if (size <= 96) return size / 2 * 2;
  return size / 8 * 8;
}

std::filesystem::path SdlTextRenderer::DefaultFontFile() {
  if (auto game = Platform::Get().resources->Find(kGameFont, kFontExtensions)) return *game;
  return SystemFont();
}

// An unknown name falls back to the default font, with one warning per name.
std::filesystem::path SdlTextRenderer::FontFile(std::string_view fontPath) {
  if (!fontPath.empty()) {
    if (auto file = Platform::Get().resources->Find(fontPath, kFontExtensions)) return *file;
    if (reported_.insert("font:" + std::string(fontPath)).second)
      Log::Warning("Font \"" + std::string(fontPath) + "\" was not found; using the default font.");
  }
  return DefaultFontFile();
}

TTF_Font* SdlTextRenderer::Font(std::string_view fontPath, int pixelSize) {
  if (!TTF_WasInit()) return nullptr;
  std::filesystem::path file = FontFile(fontPath);
  if (file.empty()) {
    if (reported_.insert("no font").second)
      Log::Error("No font found (install fonts-dejavu-core); texts are not drawn.");
    return nullptr;
  }
  // Keyed by the resolved file, so different names that lead to the same file share one open font
  // per size.
  auto key = std::make_pair(file.string(), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!font) {
    // A failed open is not cached and is tried again on the next call; only the message is limited
    // to once per file.
    if (reported_.insert("open:" + key.first).second)
      Log::Error("Cannot open font " + key.first + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

// The result points into the cache and is null when there is nothing to draw. EndFrame may destroy
// its texture later, so ask again each frame instead of keeping it.
const TextImage* SdlTextRenderer::Render(std::string_view text, std::string_view fontPath,
                                         int pixelSize, TextAlignment alignment, int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // The separators keep neighbouring values apart: wrap 20 with text "5" and wrap 2 with text "05"
  // would otherwise both end in "205".
  std::string key = std::string(fontPath) + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                    std::to_string(int(alignment)) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
                    std::string(text);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.image;
  }
  TTF_Font* font = Font(fontPath, pixelSize);
  if (!font) return nullptr;
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  // The alignment is stored in the font, which texts of all alignments share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
#endif
  // A string_view need not end in a null byte, which SDL_ttf requires.
  std::string owned(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), {255, 255, 255, 255},
                                                        Uint32(std::max(wrapWidth, 0)));
  if (!surface) {
    if (reported_.insert("render:" + owned).second)
      Log::Warning("Cannot draw text \"" + owned + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  TextImage image{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto [it, inserted] = texts_.emplace(std::move(key), Cached{image, frame_});
  return &it->second.image;
}

// Lays the text out with the same call as Render, so both agree on line breaks, then discards the
// picture. Nothing is cached, so each call pays for a full rasterisation.
int SdlTextRenderer::MeasureHeight(std::string_view text, std::string_view fontPath, int pixelSize,
                                   int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return 0;
  TTF_Font* font = Font(fontPath, pixelSize);
  if (!font) return 0;
  std::string owned(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), {255, 255, 255, 255},
                                                        Uint32(std::max(wrapWidth, 0)));
  if (!surface) return 0;
  int height = surface->h;
  SDL_FreeSurface(surface);
  return height;
}

void SdlTextRenderer::EndFrame() {
  ++frame_;
  std::erase_if(texts_, [&](auto& entry) {
    // A text last used at frame 10 survives through frame 130 and goes when the counter reaches
    // 131.
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    // The cache entry does not free its texture by itself, so that happens here, just before the
    // entry is erased.
    SDL_DestroyTexture(entry.second.image.texture);
    return true;
  });
}

}  // namespace pb
