#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace pb {

// Draws a sprite centred on its pivot, one pixel per world unit, tinted and
// faded. Without its picture it keeps the scene-data size, so the window can
// draw a labelled placeholder box of that size.
class SpriteRenderer : public Renderer {
  PB_COMPONENT(SpriteRenderer, Renderer)
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  // Loads by resource path; a missing picture is logged once per path and
  // leaves no sprite, with the path kept for the placeholder's label.
  void SetSprite(std::string_view resourcePath);
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  // The path last asked for, loaded or not.
  const std::string& spritePath() const { return spritePath_; }
  bool showsPlaceholder() const { return !sprite_; }

  // Scene-data size in world units; the picture's pixel size wins once loaded.
  Vector2 size;
  // Where the object's origin lies in the picture, (0.5, 0.5) the centre.
  Vector2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;

  Vector2 drawSize() const { return sprite_ ? sprite_->size() : size; }

  Bounds bounds() const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  std::string spritePath_;
};

}  // namespace pb
