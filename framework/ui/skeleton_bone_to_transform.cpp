/*
 * Each frame this looks up the named bone and moves the object to it, shifted by the offset;
 * without a bone the object stays put.
 */
#include "framework/ui/skeleton_bone_to_transform.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace pb {

void SkeletonBoneToTransform::Update() {
  std::optional<Vector2> bone;
  if (skeleton) bone = skeleton->BoneLocalPosition(skeletonBoneName);
  if (!bone) {
    // Update runs every frame, so the flag keeps this to one log entry.
    if (!_loggedMissing) {
      _loggedMissing = true;
      Log::Error("SkeletonBoneToTransform on \"" + name() + "\": no bone \"" + skeletonBoneName +
                 "\" to follow.");
    }
    return;
  }
  const float z = transform().localPosition().z;
  transform().SetLocalPosition(Vector3(bone->x, bone->y, z) + offsetToBone);
}

}  // namespace pb
