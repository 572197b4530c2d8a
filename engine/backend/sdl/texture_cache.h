#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace pb {

// Pictures decoded once per file into textures of the window's renderer.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Null when the file cannot be decoded; that is logged once per file.
  SDL_Texture* Get(const std::filesystem::path& file);
  void Clear();
  size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  std::unordered_set<std::string> failed_;
};

}  // namespace pb
