/*
 * Keeps a skeleton and an animation state built from the same data; Animate advances the state,
 * applies it to the skeleton and refreshes the bones' world positions. Both are built on first
 * need: EnsureState fetches the data by path if none was given, then Initialize creates the pair.
 * The data setters go through Initialize too, so a swap replaces both together. Enabling and
 * disabling add the component to the AnimationSystem service and remove it.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/anim/data_file_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace pb {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      Animated(other),
      skeletonDataPath(other.skeletonDataPath),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale),
      data_(other.data_) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Awake() {
  // A state made before waking, by a data setter or an early state() call, is kept with whatever
  // was set on it; animationName starts only when the state is created here.
  bool fresh = !state_;
  EnsureState();
  if (fresh && !animationName.empty()) state_->SetAnimation(0, animationName, loop);
  ApplyPose();
}

void SkeletonAnimation::OnEnable() { engine().Service<AnimationSystem>().Add(this); }

void SkeletonAnimation::OnDisable() {
  if (auto* system = engine().FindService<AnimationSystem>()) system->Remove(this);
}

void SkeletonAnimation::Initialize() {
  // Entries point into the old data: the state goes before the data may.
  state_.reset();
  skeleton_.reset();
  if (data_) {
    skeleton_ = std::make_shared<Skeleton>(data_);
    if (data_->bounds) {
      if (auto* mesh = meshRenderer()) {
        const Rect& r = *data_->bounds;
        // The rectangle holds a corner and a size, the mesh takes two corners: x -100 with width
        // 200 becomes -100 to 100.
        mesh->SetLocalBounds({r.x, r.y}, {r.x + r.width, r.y + r.height});
      }
    }
  } else if (!missingReported_) {
    missingReported_ = true;
    Log::Error("SkeletonAnimation on '" + (gameObject() ? gameObject()->name : std::string("?")) +
               "' has no skeleton data" +
               (skeletonDataPath.empty() ? std::string(".") : " (\"" + skeletonDataPath + "\")."));
  }
  // Made even without data, so that Animate and Awake can use state_ unchecked after EnsureState.
  state_ = std::make_shared<AnimationState>(data_);
}

void SkeletonAnimation::EnsureState() {
  // Initialize leaves a state behind, so a later write to skeletonDataPath alone loads nothing;
  // SetSkeletonDataPath does the reload.
  if (state_) return;
  if (!data_ && !loadTried_ && !skeletonDataPath.empty())
    data_ = engine().Service<DataFileCache>().Get(skeletonDataPath, LoadSkeletonData);
  loadTried_ = true;
  Initialize();
}

// Flip and tint live on the skeleton, so a swap puts them back to unflipped and white. Nothing
// here starts animationName again: the caller sets the next animation.
void SkeletonAnimation::SetSkeletonData(SkeletonDataAsset data) {
  data_ = std::move(data);
  loadTried_ = true;
  missingReported_ = false;
  Initialize();
}

void SkeletonAnimation::SetSkeletonDataPath(std::string resourcePath) {
  skeletonDataPath = std::move(resourcePath);
  SetSkeletonData(skeletonDataPath.empty()
                      ? nullptr
                      : engine().Service<DataFileCache>().Get(skeletonDataPath, LoadSkeletonData));
}

AnimationState* SkeletonAnimation::state() {
  EnsureState();
  return state_.get();
}

Skeleton* SkeletonAnimation::skeleton() {
  EnsureState();
  return skeleton_.get();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
  return data_ && data_->FindAnimation(name);
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
  const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
  return a ? a->duration : 0;
}

void SkeletonAnimation::SetFlipX(bool flip) {
  if (Skeleton* s = skeleton()) {
    // World positions include the flip: a bone at x 10 would still read 10, not -10, without the
    // update below.
    s->flipX = flip;
    s->UpdateWorldTransform();
  }
}

void SkeletonAnimation::SetToSetupPose() {
  if (Skeleton* s = skeleton()) {
    s->SetToSetupPose();
    s->UpdateWorldTransform();
  }
}

void SkeletonAnimation::ApplyPose() { Animate(0); }

std::optional<Vector2> SkeletonAnimation::BoneLocalPosition(std::string_view name) {
  Skeleton* s = skeleton();
  if (!s) return std::nullopt;
  s->UpdateWorldTransform();
  Bone* b = s->FindBone(name);
  if (!b) return std::nullopt;
  return Vector2{b->worldX(), b->worldY()};
}

std::optional<Vector3> SkeletonAnimation::BoneWorldPosition(std::string_view name) {
  auto p = BoneLocalPosition(name);
  if (!p) return std::nullopt;
  return transform().TransformPoint(Vector3(*p));
}

void SkeletonAnimation::SetColor(Color c) {
  if (Skeleton* s = skeleton()) s->color = c;
}

MeshRenderer* SkeletonAnimation::meshRenderer() const { return GetComponent<MeshRenderer>(); }

void SkeletonAnimation::Animate(float deltaTime) {
  EnsureState();
  // This copy keeps the state alive until Update returns, even if a listener's swap resets state_.
  std::shared_ptr<AnimationState> state = state_;
  state->Update(deltaTime * timeScale);
  // A listener may have swapped the data: pose what is current now.
  std::shared_ptr<Skeleton> skeleton = skeleton_;
  if (skeleton && state_) {
    state_->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
  }
}

}  // namespace pb
