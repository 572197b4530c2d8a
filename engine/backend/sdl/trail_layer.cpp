#include "engine/backend/sdl/trail_layer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace pb {

SdlTrailLayer::SdlTrailLayer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTrailLayer::~SdlTrailLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlTrailLayer::Begin(int width, int height) {
  if (!software_ || width <= 0 || height <= 0) return false;
  if (texture_ && width == width_ && height == height_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // The window surface's own layout, so the blend needs no conversion.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  width_ = width;
  height_ = height;
  pixels_.assign(size_t(width) * size_t(height), 0);
  dirty_ = {0, 0, 0, 0};
  return true;
}

bool SdlTrailLayer::Segment(Vector2 a, Vector2 b, float wa, float wb, SDL_Color ca, SDL_Color cb,
                            const SDL_Rect& clip) {
  Vector2 d = b - a;
  float length = d.magnitude();
  if (!(length > 0) || !std::isfinite(length) || !texture_) return false;
  Vector2 u = d / length, n{-u.y, u.x};
  const Vector2 quad[4] = {a + n * wa, a - n * wa, b - n * wb, b + n * wb};
  float top = quad[0].y, bottom = top;
  for (const Vector2& p : quad) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  int cx0 = std::max(clip.x, 0), cx1 = std::min(clip.x + clip.w, width_);
  int cy0 = std::max(clip.y, 0), cy1 = std::min(clip.y + clip.h, height_);
  if (cx1 <= cx0 || cy1 <= cy0) return false;
  // The first pixel whose centre is at or past v, kept within lo..hi before
  // it becomes a whole number: a point far off the window would not fit.
  auto first = [](float v, int lo, int hi) {
    float p = std::ceil(v - 0.5f);
    return p > float(lo) ? (p < float(hi) ? int(p) : hi) : lo;
  };
  // Rows whose pixel centres lie between the top and the bottom.
  int y0 = first(top, cy0, cy1), y1 = first(bottom, cy0, cy1);
  if (y1 <= y0) return false;
  // The colour, premultiplied, at each end, and running evenly between them
  // in premultiplied levels rather than straight ones: a segment's ends
  // differ by a few levels, so the two ways part by less than one.
  auto premultiplied = [](SDL_Color c, float(&out)[4]) {
    float alpha = float(c.a) / 255;
    out[0] = float(c.r) * alpha, out[1] = float(c.g) * alpha, out[2] = float(c.b) * alpha;
    out[3] = float(c.a);
  };
  float from[4], to[4];
  premultiplied(ca, from);
  premultiplied(cb, to);
  const float dtdx = u.x / length;
  constexpr float kOne = 65536;  // the levels' fixed point
  int left = cx1, right = cx0;
  for (int y = y0; y < y1; ++y) {
    float yc = float(y) + 0.5f;
    float xl = INFINITY, xr = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      Vector2 p = quad[i], q = quad[(i + 1) % 4];
      if ((p.y <= yc) == (q.y <= yc)) continue;
      float x = p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y);
      xl = std::min(xl, x), xr = std::max(xr, x);
    }
    int x0 = first(xl, cx0, cx1), x1 = first(xr, cx0, cx1);
    if (x1 <= x0) continue;
    left = std::min(left, x0), right = std::max(right, x1);
    // Along the segment at the span's first and last pixel centres.
    float t0 = ((float(x0) + 0.5f - a.x) * u.x + (yc - a.y) * u.y) / length;
    float t1 = t0 + dtdx * float(x1 - x0 - 1);
    auto share = [](float t) { return t > 0 ? std::min(t, 1.0f) : 0.0f; };  // NaN too
    t0 = share(t0), t1 = share(t1);
    int32_t level[4], step[4];
    for (int c = 0; c < 4; ++c) {
      float v0 = from[c] + (to[c] - from[c]) * t0, v1 = from[c] + (to[c] - from[c]) * t1;
      level[c] = int32_t(v0 * kOne + kOne / 2);
      step[c] = x1 - x0 > 1 ? int32_t((v1 - v0) * kOne / float(x1 - x0 - 1)) : 0;
    }
    uint32_t* px = pixels_.data() + size_t(y) * size_t(width_) + size_t(x0);
    for (int x = x0; x < x1; ++x, ++px) {
      auto at = [&](int c) { return uint32_t(std::max(level[c], 0)) >> 16; };
      // No colour above the alpha, so that no sum below passes 255.
      uint32_t alpha = std::min<uint32_t>(255, at(3)), keep = 255 - alpha;
      uint32_t r = std::min(alpha, at(0)), g = std::min(alpha, at(1)), b = std::min(alpha, at(2));
      // What is there times keep / 255, rounded, two channels at a time.
      auto kept = [keep](uint32_t pair) {
        pair = pair * keep + 0x00800080;
        return ((pair + ((pair >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
      };
      uint32_t redBlue = kept(*px & 0x00FF00FF) + (r | b << 16);
      uint32_t greenAlpha = kept(*px >> 8 & 0x00FF00FF) + (g | alpha << 16);
      *px = redBlue | greenAlpha << 8;
      for (int c = 0; c < 4; ++c) level[c] += step[c];
    }
  }
  if (right <= left) return false;
  SDL_Rect painted{left, y0, right - left, y1 - y0};
  if (empty())
    dirty_ = painted;
  else
    SDL_UnionRect(&dirty_, &painted, &dirty_);
  return true;
}

void SdlTrailLayer::Flush() {
  if (empty()) return;
  SDL_Rect r = dirty_;
  dirty_ = {0, 0, 0, 0};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &r, &locked, &pitch) != 0) {
    // Nothing can be shown this time; what was painted must not show later.
    if (!reportedLock_) Log::Error(std::string("Cannot draw the trails: ") + SDL_GetError());
    reportedLock_ = true;
    for (int y = 0; y < r.h; ++y)
      std::fill_n(pixels_.data() + size_t(r.y + y) * size_t(width_) + size_t(r.x), r.w, 0u);
    return;
  }
  for (int y = 0; y < r.h; ++y) {
    uint32_t* src = pixels_.data() + size_t(r.y + y) * size_t(width_) + size_t(r.x);
    auto* out =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + size_t(y) * size_t(pitch));
    for (int x = 0; x < r.w; ++x) {
      uint32_t p = src[x], alpha = p >> 24, value = 0;
      if (alpha != 0) {
        // Back from premultiplied to the straight colour a blend expects.
        auto straight = [&](int shift) {
          return std::min<uint32_t>(255, ((p >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        value = alpha << 24 | straight(0) << 16 | straight(8) << 8 | straight(16);
      }
      out[x] = value;
    }
    std::fill_n(src, r.w, 0u);
  }
  SDL_UnlockTexture(texture_);
  // Each segment was clipped when painted; the renderer's clip may have moved on.
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_, &r, &r);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

}  // namespace pb
