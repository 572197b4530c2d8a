/*
 * Keeps the sprite and its path in step, and derives the world box from pivot and size.
 */
#include "engine/render/sprite_renderer.h"

namespace pb {

void SpriteRenderer::SetSprite(std::string_view resourcePath) {
  spritePath_ = std::string(resourcePath);
  sprite_ = Sprites::Load(resourcePath);
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  spritePath_ = sprite_ ? sprite_->path : std::string();
}

Bounds SpriteRenderer::bounds() const {
  Vector2 s = drawSize();
  // A 100 by 40 picture with a centred pivot spans (-50, -20) to (50, 20).
  Vector2 lo{-pivot.x * s.x, -pivot.y * s.y};
  return WorldBoundsOf(lo, lo + s);
}

}  // namespace pb
