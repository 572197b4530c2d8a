/*
 * Shows the number of lenses found through a looping animation picked by name, and gives the world
 * position of a slot.
 */
#include "levels/level10/level10_glasses.h"

#include <algorithm>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level10Glasses::Awake() { _sa = GetComponent<SkeletonAnimation>(); }

void Level10Glasses::SetNumberOfLensesFound(int n) {
  // A count of 3 gives idle_3_lenses; 7 is clamped and gives idle_6_lenses.
  const std::string name = "idle_" + std::to_string(std::clamp(n, 0, kSlots)) + "_lenses";
  PlaySequence(_sa.get(), {name.c_str()}, true);
}

void Level10Glasses::SetFiveLensesFound() {
  if (_sa) _sa->SetToSetupPose();
  PlaySequence(_sa.get(), {"idle_5_lenses"}, true);
}

Vector3 Level10Glasses::LensWorldPosition(int n) const {
  return transform().TransformPoint(lensesLocalPositions[size_t(Slot(n))]);
}

}  // namespace pb
