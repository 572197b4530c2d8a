#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace pb {

// The brush; its head shows the colour the child chose.
class Level14Brush : public Component {
  PB_COMPONENT(Level14Brush, Component)
 public:
  Level14Brush() = default;
  Level14Brush(const Level14Brush&) = default;

  Ref<SpriteRenderer> headFilling;
};

}  // namespace pb
