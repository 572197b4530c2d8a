/*
 * Start measures the distance from the bone to the object, and Update adds it to the bone's
 * current position. Without a bone at start, Update stays idle for good.
 */
#include "frontend/home/home_object_on_flower.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace pb {
namespace {

SkeletonAnimation* FlowerSkeleton(GameObject* flower) {
  return flower ? flower->GetComponent<SkeletonAnimation>() : nullptr;
}

}  // namespace

void HomeObjectOnFlower::Start() {
  SkeletonAnimation* skeleton = FlowerSkeleton(flower.get());
  auto bone = skeleton ? skeleton->BoneWorldPosition(boneName) : std::nullopt;
  if (!bone) {
    Log::Error("[HomeObjectOnFlower] \"" + name() + "\" finds no bone \"" + boneName +
               "\" on its flower: it stays where it is.");
    return;
  }
  _hasBone = true;
  const Vector3 own = transform().position();
  // With the object at x 120 and the bone at 100 the offset is 20; when the bone sways to 103,
  // Update puts the object at 123.
  _flowerOffsetX = own.x - bone->x;
  _flowerOffsetY = own.y - bone->y;
}

void HomeObjectOnFlower::Update() {
  if (!_hasBone) return;
  SkeletonAnimation* skeleton = FlowerSkeleton(flower.get());
  auto bone = skeleton ? skeleton->BoneWorldPosition(boneName) : std::nullopt;
  if (!bone) return;
  transform().SetLocalPosition(
      {bone->x + _flowerOffsetX, bone->y + _flowerOffsetY, transform().position().z});
}

}  // namespace pb
