/*
 * Draws words on a bordered card and saves the card as a PNG. The factory finds a font, starts
 * SDL_ttf and returns a callable that holds on to both. Each call makes a card, asks for the
 * largest text that fits, centres it and writes the file. The callable comes back empty when there
 * is no font or SDL_ttf does not start, so test it before calling.
 */
#include "tools/contentgen/sdl/sdl_text_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/sdl/text_renderer.h"

namespace pb::contentgen {
namespace {

constexpr SDL_Color kInk{70, 40, 20, 255};
constexpr Uint32 kCard = 0xFFF7E1FF, kBorder = 0xC8A064FF;  // RGBA
constexpr float kMargin = 0.08f;
constexpr int kBorderPixels = 4;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Wrapping helps only between words, so one long word has to shrink the font instead. A failed
// measurement counts as not fitting.
bool EveryWordFits(TTF_Font* font, const std::string& text, int width) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, word.c_str(), &w, &h) != 0 || w > width) return false;
  }
  return true;
}

// The largest size at which the words, wrapped between them and centred,
// fit inside the margins.
Surface FittedText(const std::filesystem::path& fontFile, const TextPictureSpec& spec) {
  const int innerWidth = int(float(spec.width) * (1 - 2 * kMargin));
  const int innerHeight = int(float(spec.height) * (1 - 2 * kMargin));
  // A card 300 pixels high tries 100, 98, 96 and so on down to 8. Starting at 8 or more gives even
  // a very low card one attempt.
  for (int size = std::max(8, spec.height / 3); size >= 8; size -= 2) {
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    Surface text;
    if (EveryWordFits(font, spec.text, innerWidth))
      text.reset(TTF_RenderUTF8_Blended_Wrapped(font, spec.text.c_str(), kInk, Uint32(innerWidth)));
    TTF_CloseFont(font);
    if (text && text->w <= innerWidth && text->h <= innerHeight) return text;
  }
  return nullptr;
}

// SDL_ttf for as long as the renderer lives.
class FontSession {
 public:
  FontSession() : ok_(TTF_Init() == 0) {}
  ~FontSession() {
    if (ok_) TTF_Quit();
    SDL_Quit();
  }
  // A copy would shut the libraries down a second time.
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace

TextPictureRenderer SdlTextPictureRenderer() {
  const std::filesystem::path fontFile = SdlTextRenderer::DefaultFontFile();
  if (fontFile.empty()) return {};
  // std::function needs a copyable callable, so the copies share one session and the libraries
  // shut down when the last copy goes.
  auto session = std::make_shared<FontSession>();
  if (!session->ok()) return {};
  return [fontFile, session](const TextPictureSpec& spec, const std::filesystem::path& file,
                             std::string& error) {
    Surface card(
        SDL_CreateRGBSurfaceWithFormat(0, spec.width, spec.height, 32, SDL_PIXELFORMAT_RGBA8888));
    Surface text = FittedText(fontFile, spec);
    if (!card || !text) {
      error = "cannot draw the text picture " + spec.path + ": " + TTF_GetError();
      return false;
    }
    // The border colour fills the whole card first, and the smaller fill then leaves a 4 pixel
    // frame. Both colours can be passed as plain numbers because the surface has the same RGBA8888
    // layout.
    SDL_FillRect(card.get(), nullptr, kBorder);
    SDL_Rect inside{kBorderPixels, kBorderPixels, spec.width - 2 * kBorderPixels,
                    spec.height - 2 * kBorderPixels};
    SDL_FillRect(card.get(), &inside, kCard);
    SDL_Rect at{(spec.width - text->w) / 2, (spec.height - text->h) / 2, text->w, text->h};
    SDL_BlitSurface(text.get(), nullptr, card.get(), &at);
    if (IMG_SavePNG(card.get(), file.c_str()) != 0) {
      error = "cannot write " + file.string() + ": " + IMG_GetError();
      return false;
    }
    return true;
  };
}

}  // namespace pb::contentgen
