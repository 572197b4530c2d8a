#include "engine/anim/skeleton.h"

namespace pb {

Skeleton::Skeleton(SkeletonDataAsset data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  for (auto& b : data_->bones) bones_.emplace_back(b, b.parent);
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : bones_)
    if (b.name() == name) return &b;
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  for (auto& b : bones_) {
    b.x = b.data().x;
    b.y = b.data().y;
  }
}

void Skeleton::UpdateWorldTransform() {
  // Parents come first, so one pass accumulates the unflipped positions
  // (a parent's is its world position with the flip undone, exactly).
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    Vector2 p{b.x, b.y};
    if (b.parent_ >= 0 && size_t(b.parent_) < i) {
      const Bone& up = bones_[size_t(b.parent_)];
      p += Vector2{flipX ? -up.worldX_ : up.worldX_, flipY ? -up.worldY_ : up.worldY_};
    }
    b.worldX_ = flipX ? -p.x : p.x;
    b.worldY_ = flipY ? -p.y : p.y;
  }
}

}  // namespace pb
