/*
 * Loads picture files into textures for one renderer and, when that renderer is a software one,
 * keeps further copies already stretched to the size they are drawn at. Get fills the texture map
 * and notes whether each picture is opaque; Fitted accepts only pictures noted there, so Get must
 * come first. EndFrame advances the frame count by which copies are made and dropped. The cache
 * owns what it returns: pictures last until Clear or destruction, copies possibly only until an
 * EndFrame.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "engine/core/log.h"

namespace pb {
namespace {

// Copies not drawn for this many painted frames are dropped.
constexpr uint64_t kKeepFrames = 120;

// A colour key, or a failed conversion, counts as see-through. With neither alpha nor a palette
// the picture is opaque at once; palette entries may carry alpha, so those pictures are scanned
// too.
bool HasNoSeeThroughPixel(SDL_Surface* surface) {
  uint32_t key = 0;
  if (SDL_GetColorKey(surface, &key) == 0) return false;
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette) return true;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  bool opaque = true;
  for (int y = 0; y < rgba->h && opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    for (int x = 0; x < rgba->w; ++x)
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
  }
  SDL_FreeSurface(rgba);
  return opaque;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::~SdlTextureCache() { Clear(); }

SDL_Texture* SdlTextureCache::Get(const std::filesystem::path& file) {
  std::string key = file.string();
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (failed_.contains(key)) return nullptr;
  SDL_Surface* surface = IMG_Load(key.c_str());
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    Log::Warning("Cannot decode picture " + key + ": " + (surface ? SDL_GetError() : IMG_GetError()));
    if (surface) SDL_FreeSurface(surface);
    failed_.insert(key);
    return nullptr;
  }
  // Read before the surface is freed. The entry, true or false, is also what lets Fitted accept
  // this texture.
  opaque_[texture] = HasNoSeeThroughPixel(surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(key, texture);
  return texture;
}

bool SdlTextureCache::opaque(SDL_Texture* picture) const {
  auto it = opaque_.find(picture);
  return it != opaque_.end() && it->second;
}

size_t SdlTextureCache::FitKeyHash::operator()(const FitKey& k) const {
  size_t h = std::hash<const void*>()(k.picture);
  for (int v : {k.width, k.height, k.flip}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

SDL_Texture* SdlTextureCache::Fitted(SDL_Texture* picture, int width, int height, int flip) {
  if (!software_ || !picture || width <= 0 || height <= 0 || !opaque_.contains(picture))
    return nullptr;
  Fit& fit = fits_[FitKey{picture, width, height, flip}];
  // First asked for in frame 5, a size gets no copy; asked again in frame 6, 5 + 1 >= 6 holds and
  // it is made. Zero can mean never asked because frames count from 1.
  bool askedLastFrame = fit.lastAsked != 0 && fit.lastAsked + 1 >= frame_;
  fit.lastAsked = frame_;
  if (!fit.copy && askedLastFrame) fit.copy = MakeFitted(picture, width, height, flip);
  return fit.copy;
}

SDL_Texture* SdlTextureCache::MakeFitted(SDL_Texture* picture, int width, int height, int flip) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  Uint8 cr, cg, cb, ca;
  SDL_GetTextureColorMod(picture, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(picture, &ca);
  SDL_BlendMode blend;
  SDL_GetTextureBlendMode(picture, &blend);
  bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (made) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Neutral tint and no blending, so the copy takes the picture's own colours and alpha
    // unchanged; the saved settings are put back below.
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    made = SDL_RenderCopyEx(renderer_, picture, nullptr, nullptr, 0, nullptr,
                            SDL_RendererFlip(flip)) == 0;
    SDL_SetTextureColorMod(picture, cr, cg, cb);
    SDL_SetTextureAlphaMod(picture, ca);
    SDL_SetTextureBlendMode(picture, blend);
  }
  // Put back on failure too, so the caller's drawing goes on to its own target.
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

void SdlTextureCache::EndFrame() {
  ++frame_;
  std::erase_if(fits_, [&](auto& entry) {
    // A copy last asked for in frame 10 stays through frame 130 and goes when the count reaches
    // 131.
    if (entry.second.lastAsked + kKeepFrames >= frame_) return false;
    if (entry.second.copy) SDL_DestroyTexture(entry.second.copy);
    return true;
  });
}

size_t SdlTextureCache::fittedCopies() const {
  size_t n = 0;
  for (auto& [key, fit] : fits_) n += fit.copy != nullptr;
  return n;
}

void SdlTextureCache::Clear() {
  for (auto& [key, fit] : fits_)
    if (fit.copy) SDL_DestroyTexture(fit.copy);
  fits_.clear();
  for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
  textures_.clear();
  // Keyed by texture address, which a later texture may reuse, so no entry may outlive its
  // texture.
  opaque_.clear();
  failed_.clear();
}

}  // namespace pb
