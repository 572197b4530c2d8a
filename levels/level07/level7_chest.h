/*
 * Declares a chest that only plays animations: it stores no locked or open state, so its callers
 * must know which one is due.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// The UFO's chest: locked, opening, open.
class Level7Chest : public Component {
  PB_COMPONENT(Level7Chest, Component)
 public:
  static void Describe(ClassBuilder<Level7Chest>&) {}

  Level7Chest() = default;
  Level7Chest(const Level7Chest&) = default;

  void PlayIdleLocked();
  void PlayIdleUnlocked();
  void PlayUnlock();

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
