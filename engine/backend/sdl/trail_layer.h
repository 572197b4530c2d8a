#pragma once
#include <cstdint>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pb {

// Trails painted by hand into one picture and blended over the frame at once.
// A software renderer blends each triangle through a scratch surface of its
// whole bounding box; hundreds of wide, overlapping, half-transparent trails
// cost it many times the pixels they cover. Here each covered pixel is blended
// once per segment and the picture once per run of trails. The result is the
// same as drawing the segments one after another.
class SdlTrailLayer {
 public:
  explicit SdlTrailLayer(SDL_Renderer* renderer);
  ~SdlTrailLayer();
  SdlTrailLayer(const SdlTrailLayer&) = delete;
  SdlTrailLayer& operator=(const SdlTrailLayer&) = delete;

  // Readies a frame of width x height pixels. False when the layer is no use
  // here (a renderer that blends triangles in hardware, or no picture could be
  // made): draw the trails as triangles then.
  bool Begin(int width, int height);

  // A segment from a to b, with half widths wa and wb across it and its colour
  // running from ca to cb along it; only pixels whose centres lie in the quad
  // and in `clip` change. False when none does.
  bool Segment(Vector2 a, Vector2 b, float wa, float wb, SDL_Color ca, SDL_Color cb,
               const SDL_Rect& clip);

  bool empty() const { return dirty_.w <= 0; }
  // Blends what was painted since the last Flush over the renderer's target,
  // whatever its clip now (each segment was clipped as it was painted), and
  // clears it.
  void Flush();

 private:
  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  // Premultiplied, red in the low byte to alpha in the high one, a row of
  // width_ after another.
  std::vector<uint32_t> pixels_;
  SDL_Rect dirty_{0, 0, 0, 0};  // what Segment painted since the last Flush
  bool reportedLock_ = false;
};

}  // namespace pb
