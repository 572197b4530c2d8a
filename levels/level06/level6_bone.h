#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// A named bone of a skeleton on another object (the mailman's basket).
struct Level6Bone {
  Ref<SkeletonAnimation> skeleton;
  std::string name;

  // In the world, brought up to date now; none when the skeleton is gone or
  // has no such bone.
  std::optional<Vector3> WorldPosition() const;
};

}  // namespace pb
