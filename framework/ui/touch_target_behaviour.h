#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

namespace pb {

// A touch target that can tell whether it is drawn at all.
class TouchTargetBehaviour : public Component {
  PB_COMPONENT(TouchTargetBehaviour, Component)
 public:
  TouchTargetBehaviour() = default;
  TouchTargetBehaviour(const TouchTargetBehaviour&) = default;

  void OnTouched(Vector3 /*position*/) {}
  // A sprite faded (or tinted) below 1% opacity.
  bool IsHidden() const {
    auto* sprite = GetComponent<SpriteRenderer>();
    return sprite && sprite->drawColor().a < 0.01f;
  }
};

}  // namespace pb
