#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

// Clips the drawing of its UI subtree (itself and every graphic below it) to
// its rect: a scrolling column shows only inside its window.
class RectMask : public Component {
  PB_COMPONENT(RectMask, Component)
 public:
  RectMask() = default;
  RectMask(const RectMask&) = default;

  // The world rectangle that the graphics of `object` are drawn in: the
  // overlap of the rects of every enabled mask on it and its parents; none
  // when no mask applies. An empty overlap has zero width or height.
  static std::optional<Rect> WorldClipOf(const GameObject& object);
};

}  // namespace pb
