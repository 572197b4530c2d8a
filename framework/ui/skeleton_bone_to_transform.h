#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// Follows a bone of a skeleton every frame. The bone's position is in the
// skeleton object's space, so the follower belongs in that object's space.
class SkeletonBoneToTransform : public Component {
  PB_COMPONENT(SkeletonBoneToTransform, Component)
 public:
  SkeletonBoneToTransform() = default;
  SkeletonBoneToTransform(const SkeletonBoneToTransform&) = default;

  std::string skeletonBoneName = "magic_stick_glow";
  Ref<SkeletonAnimation> skeleton;
  Vector3 offsetToBone;

 protected:
  void Update() override;

 private:
  bool _loggedMissing = false;
};

}  // namespace pb
