#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace pb {

// Something the animation phase moves on every frame.
class Animated {
 public:
  virtual ~Animated() = default;
  virtual void Animate(float deltaTime) = 0;
};

// Moves the enabled skeletons, animators and frame animations on by the game
// time of the frame, in the order they were enabled.
class AnimationSystem : public EngineService {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}

  void Add(Animated* animated);
  void Remove(Animated* animated);

  void Tick(FramePhase phase, double dt) override;
  void OnSceneUnloaded() override { animated_.clear(); }

 private:
  Engine& engine_;
  std::vector<Ref<Animated>> animated_;
  std::vector<Ref<Animated>> walk_;  // kept for its storage
};

}  // namespace pb
