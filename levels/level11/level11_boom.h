#pragma once
// An explosion of the battle, made from one of two templates and pooled by
// its kind; it rests on its animation's last frame until it is reused.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

enum class Level11BoomType : int32_t { None = 0, Clear = 1, Stone = 2 };

class Level11Boom : public Component {
  PB_COMPONENT(Level11Boom, Component)
 public:
  static constexpr const char* kAnimation = "animation";
  Level11BoomType type = Level11BoomType::None;

  void PlayBoom();
  // 0 without a skeleton or its animation: the boom goes back at once.
  float GetAnimationDuration() const;

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
