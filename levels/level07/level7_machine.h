#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class Level7MachineHandle;
class Level7MachineInput;
class SkeletonAnimation;

// The translation machine: its word fields, its handle and its print-out.
class Level7Machine : public Component {
  PB_COMPONENT(Level7Machine, Component)
 public:
  static void Describe(ClassBuilder<Level7Machine>&) {}

  Level7Machine() = default;
  Level7Machine(const Level7Machine&) = default;

  // ---- Scene data ----
  Vector3 startPosition;
  Vector3 positionWithActive;
  std::vector<Ref<Level7MachineInput>> machineInputs;
  Ref<GameObject> handle;

  // "pressed" once; its length in seconds (0 without the animation).
  float PlayPressed();
  void MoveToStartPosition();
  void MoveToActivePosition();

  // Every word field there is has its word locked in.
  bool AreAllWordsLocked() const;
  Level7MachineHandle* handleScript() const;

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
