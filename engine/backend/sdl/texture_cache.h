#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace pb {

// Pictures decoded once per file into textures of the window's renderer, and
// copies of them at the pixel size they are drawn at: a software renderer
// stretches a picture anew on every draw, so a backdrop drawn at the window's
// size frame after frame is stretched once.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Null when the file cannot be decoded; that is logged once per file.
  SDL_Texture* Get(const std::filesystem::path& file);
  // Whether a picture from Get has no pixel that lets what is under it show.
  bool opaque(SDL_Texture* picture) const;
  // The picture from Get stretched to width x height pixels and mirrored by
  // `flip` (SDL_RendererFlip bits). Null while that size is new: a copy is
  // made when the same size is asked for in two painted frames running, so a
  // picture a tween is scaling is not copied every frame. Always null on a
  // renderer that stretches in hardware.
  SDL_Texture* Fitted(SDL_Texture* picture, int width, int height, int flip);
  // Ends a painted frame: drops the copies not drawn for a while.
  void EndFrame();
  void Clear();
  size_t size() const { return textures_.size(); }
  size_t fittedCopies() const;

 private:
  struct FitKey {
    SDL_Texture* picture;
    int width, height, flip;
    bool operator==(const FitKey&) const = default;
  };
  struct FitKeyHash {
    size_t operator()(const FitKey& k) const;
  };
  struct Fit {
    SDL_Texture* copy = nullptr;
    uint64_t lastAsked = 0;
  };
  SDL_Texture* MakeFitted(SDL_Texture* picture, int width, int height, int flip);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  std::unordered_map<SDL_Texture*, bool> opaque_;
  std::unordered_set<std::string> failed_;
  std::unordered_map<FitKey, Fit, FitKeyHash> fits_;
  uint64_t frame_ = 1;
};

}  // namespace pb
