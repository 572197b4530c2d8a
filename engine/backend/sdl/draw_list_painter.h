#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/screen_view.h"
#include "engine/backend/sdl/text_renderer.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/backend/sdl/trail_layer.h"
#include "engine/backend/sdl/trail_runs.h"
#include "engine/core/engine.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace pb {

class Canvas;
class Renderer;
class SpriteRenderer;
class MeshRenderer;
class ParticleSystemRenderer;
class TrailRenderer;
class Graphic;

// Draws the engine's draw list into the window's renderer, in sorting order:
// sprites (tinted, faded, flipped), labelled placeholder boxes for missing
// pictures and for skeletons, text meshes, particles as dots, trails, the hole
// overlay and the UI canvases with their images and texts.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Clears to the main camera's background and draws the frame (no present).
  void Paint(Engine& engine, int pixelWidth, int pixelHeight);

  // What the last Paint drew, for tests and benchmarks.
  struct Counts {
    int sprites = 0;
    int placeholders = 0;
    int skeletons = 0;
    int texts = 0;
    int particles = 0;
    int trails = 0;
    int overlays = 0;
    int uiGraphics = 0;
  };
  const Counts& counts() const { return counts_; }

  SdlTextureCache& textures() { return textures_; }
  SdlTextRenderer& texts() { return texts_; }

 private:
  void Draw(Drawable& drawable, double now);
  void DrawSprite(SpriteRenderer& sprite);
  void DrawMesh(MeshRenderer& mesh);
  void DrawParticles(ParticleSystemRenderer& renderer);
  void DrawTrail(TrailRenderer& trail, double now);
  void DrawOverlay(Renderer& renderer);

  void DrawCanvas(Canvas& canvas);
  void DrawCanvasTree(Transform& node, Canvas& root);
  void DrawGraphic(Graphic& graphic);

  // Primitives in an object's local space, under its world matrix m.
  void Quad(const Matrix4& m, Vector2 lo, Vector2 hi, Color color, SDL_Texture* texture = nullptr,
            bool flipX = false, bool flipY = false);
  bool AxisAlignedQuad(const Vector2 (&pixels)[4], SDL_Color color, SDL_Texture* texture,
                       bool flipX, bool flipY);
  void Box(const Matrix4& m, Vector2 lo, Vector2 hi, Color fill, std::string_view label);
  // Places the text so that its box's anchor point sits at `at`.
  void Text(const Matrix4& m, Vector2 at, std::string_view text, std::string_view font, float em,
            TextAnchor anchor, TextAlignment alignment, Color color, float wrapWidth = 0);
  // Sets how the next fill or untextured triangles meet what is under them.
  void BlendDraws(bool opaque);
  void PixelQuads(const std::vector<float>& xyxy, const std::vector<Color>& colors);
  // The window pixels a local box covers.
  SDL_Rect PixelBounds(const Matrix4& m, Vector2 lo, Vector2 hi) const;
  // Clips to the camera's view, and within it to `mask` when given.
  void SetClip(const SDL_Rect* mask);
  // Spans of whole pixels (x0, y0, x1, y1 each) between rows top and bottom.
  void PaintOverlay(const std::vector<float>& spans, Color color, int top, int bottom);

  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  SdlTextRenderer texts_;
  std::unique_ptr<ScreenView> view_;
  std::optional<SDL_Rect> viewClip_;
  Counts counts_;
  struct OverlayPicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, top = 0;
    std::array<uint8_t, 4> color{};
    std::vector<float> spans;
  };
  OverlayPicture overlay_;
  SdlTrailLayer trails_;
  bool layeredTrails_ = false;  // this frame's trails go through trails_
  // Reused from frame to frame.
  std::vector<TrailPixel> trailPixels_;
  std::vector<size_t> trailKept_;
  std::vector<SDL_Vertex> trailVertices_;
  std::vector<int> trailIndices_;
};

}  // namespace pb
