#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace pb {

class MeshRenderer;

// A skeletal animation on an object: its skeleton, built from skeleton data,
// and the animation state that plays on it. It draws through the
// MeshRenderer on the same object (sorting, enabled, opacity); the skeleton
// keeps a tint colour of its own.
//
// Without skeleton data the component logs once, has no skeleton, reports
// every animation absent with duration 0, and ignores set and queue calls.
class SkeletonAnimation : public Component, public Animated {
  PB_COMPONENT(SkeletonAnimation, Component)
 public:
  SkeletonAnimation() = default;
  // A copy takes the settings and the data, not what is playing.
  SkeletonAnimation(const SkeletonAnimation& other);
  ~SkeletonAnimation() override;

  // Scene data: the data by resource path (read when the component wakes,
  // unless data was given), the animation set on track 0 then, its loop flag
  // and the time scale of the whole component.
  std::string skeletonDataPath;
  std::string animationName;
  bool loop = false;
  float timeScale = 1;

  const SkeletonDataAsset& skeletonData() const { return data_; }
  // Swaps the data and re-initialises: a new skeleton and an empty state.
  // Legal on inactive objects.
  void SetSkeletonData(SkeletonDataAsset data);
  void SetSkeletonDataPath(std::string resourcePath);
  // A new skeleton and an empty state from the current data.
  void Initialize();
  bool valid() const { return skeleton_ != nullptr; }

  // Null only before the component woke; with missing data the state exists
  // and plays nothing.
  AnimationState* state();
  Skeleton* skeleton();

  bool HasAnimation(std::string_view name) const;
  // Seconds; 0 when the animation or the data is missing.
  float AnimationDuration(std::string_view name) const;

  bool flipX() const { return skeleton_ && skeleton_->flipX; }
  void SetFlipX(bool flip);
  void SetToSetupPose();
  // Poses the skeleton from the state now, as an update by 0 would.
  void ApplyPose();
  // A bone's position in the skeleton's space (relative to its object) and
  // in the world, after bringing the world transform up to date.
  std::optional<Vector2> BoneLocalPosition(std::string_view bone);
  std::optional<Vector3> BoneWorldPosition(std::string_view bone);

  Color color() const { return skeleton_ ? skeleton_->color : Color::white(); }
  void SetColor(Color c);
  MeshRenderer* meshRenderer() const;

  void Animate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureState();

  SkeletonDataAsset data_;
  // Shared so that a listener that swaps the data mid-update frees nothing
  // still in use.
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  bool loadTried_ = false;
  bool missingReported_ = false;
};

}  // namespace pb
