#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/text_mesh.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace pb {

// White text in a texture; vertex colours tint it.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Text through SDL_ttf: fonts by resource path, falling back to the game's font
// ("Fonts/ALS Dereza Regular") and then to a system font that covers Cyrillic.
// Rendered texts are kept while they are drawn and dropped some frames after.
class SdlTextRenderer {
 public:
  explicit SdlTextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  // Null for an empty text or when no font can be found. pixelSize is the em in
  // window pixels; wrapWidth (pixels, 0 for none) breaks long lines.
  const TextImage* Render(std::string_view text, std::string_view fontPath, int pixelSize,
                          TextAlignment alignment, int wrapWidth = 0);
  // The height in pixels of the text as Render would wrap it; 0 when it
  // cannot be drawn.
  int MeasureHeight(std::string_view text, std::string_view fontPath, int pixelSize, int wrapWidth);
  // Drops the texts not drawn for a while.
  void EndFrame();

  // The sizes texts are rendered at, so that a growing text does not make a new
  // texture every frame.
  static int QuantizeSize(float pixels);
  // The font used when a text names none: the game's own when the content has it,
  // else the system one; empty when neither exists.
  static std::filesystem::path DefaultFontFile();

  size_t cachedTexts() const { return texts_.size(); }

 private:
  TTF_Font* Font(std::string_view fontPath, int pixelSize);
  std::filesystem::path FontFile(std::string_view fontPath);

  struct Cached {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Cached> texts_;
  std::unordered_set<std::string> reported_;
  uint64_t frame_ = 0;
};

}  // namespace pb
