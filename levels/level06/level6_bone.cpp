/*
 * Looks up a named bone's world position, giving none without skeleton or name.
 */
#include "levels/level06/level6_bone.h"

#include "engine/anim/skeleton_animation.h"

namespace pb {

std::optional<Vector3> Level6Bone::WorldPosition() const {
  if (!skeleton || name.empty()) return std::nullopt;
  return skeleton->BoneWorldPosition(name);
}

}  // namespace pb
