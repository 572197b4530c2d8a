#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace pb {

// A UI picture stretched over its rect. Without a sprite it is a plain
// rectangle of its colour (the fade and dim panels).
class Image : public Graphic {
  PB_COMPONENT(Image, Graphic)
 public:
  Image() = default;
  Image(const Image&) = default;

  // A missing picture is logged once per path and leaves no sprite.
  void SetSprite(std::string_view resourcePath) {
    spritePath_ = std::string(resourcePath);
    sprite_ = Sprites::Load(resourcePath);
  }
  void SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    spritePath_ = sprite_ ? sprite_->path : std::string();
  }
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  const std::string& spritePath() const { return spritePath_; }
  bool preserveAspect = false;

 private:
  std::shared_ptr<const Sprite> sprite_;
  std::string spritePath_;
};

}  // namespace pb
