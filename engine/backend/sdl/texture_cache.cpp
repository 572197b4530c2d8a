#include "engine/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace pb {

SdlTextureCache::~SdlTextureCache() { Clear(); }

SDL_Texture* SdlTextureCache::Get(const std::filesystem::path& file) {
  std::string key = file.string();
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (failed_.contains(key)) return nullptr;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, key.c_str());
  if (!texture) {
    Log::Warning("Cannot decode picture " + key + ": " + IMG_GetError());
    failed_.insert(key);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(key, texture);
  return texture;
}

void SdlTextureCache::Clear() {
  for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
  textures_.clear();
  failed_.clear();
}

}  // namespace pb
