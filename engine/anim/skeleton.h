#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace pb {

// A bone of a live skeleton. World values are in the skeleton's own space
// (relative to its object), flips included; they are as fresh as the last
// UpdateWorldTransform.
class Bone {
 public:
  Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) {}
  const std::string& name() const { return data_->name; }
  const BoneData& data() const { return *data_; }
  int parentIndex() const { return parent_; }
  float x = 0, y = 0;  // local, from the parent
  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }

 private:
  friend class Skeleton;
  const BoneData* data_;
  int parent_;
  float worldX_ = 0, worldY_ = 0;
};

class Skeleton {
 public:
  explicit Skeleton(SkeletonDataAsset data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  Bone* FindBone(std::string_view name);

  void SetToSetupPose();
  void UpdateWorldTransform();

  bool flipX = false;
  bool flipY = false;
  // The skeleton's own tint; its alpha is the skeleton's opacity.
  Color color = Color::white();

 private:
  SkeletonDataAsset data_;
  std::vector<Bone> bones_;
};

}  // namespace pb
