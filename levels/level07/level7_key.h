#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class Level7DraggableObject;
class ParticleSystem;

// The key the machine prints: it appears with stars and is dragged into
// the chest's lock (its Level7DraggableObject aims at the chest).
class Level7Key : public Component {
  PB_COMPONENT(Level7Key, Component)
 public:
  static constexpr const char* kFadeTween = "fade_key";
  static constexpr float kFadeDelay = 0.001f;

  static void Describe(ClassBuilder<Level7Key>&) {}

  Level7Key() = default;
  Level7Key(const Level7Key&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;

  void RelocateToInitialPosition();
  void BurstStars();
  void EnableTouches();
  void DisableTouches();
  void FadeTo(float opacity, float duration);

  Level7DraggableObject* draggable() const;

 protected:
  void Awake() override;

 private:
  Vector3 _initialLocalPosition;
  Vector3 _initialScale{1, 1, 1};
};

}  // namespace pb
