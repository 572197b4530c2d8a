#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// Dadizi's glasses: six lens slots, and an animation per number of lenses.
class Level10Glasses : public Component {
  PB_COMPONENT(Level10Glasses, Component)
 public:
  static constexpr int kSlots = 6;

  Level10Glasses() = default;
  Level10Glasses(const Level10Glasses&) = default;

  std::array<Vector3, kSlots> lensesEulerAngles{{{0, 0, 1.35f},
                                                 {0, 0, 1.35f},
                                                 {0, 0, 354.17f},
                                                 {0, 0, 350.11f},
                                                 {0, 0, 353.71f},
                                                 {0, 0, 356.39f}}};
  std::array<Vector3, kSlots> lensesScaleFactors{{{0.54f, 0.93f, 1},
                                                  {0.5f, 0.83f, 1},
                                                  {0.55f, 1.25f, 1},
                                                  {0.6f, 1.46f, 1},
                                                  {0.56f, 1.28f, 1},
                                                  {0.65f, 1.63f, 1}}};
  // In the glasses' local space; from the scene.
  std::array<Vector3, kSlots> lensesLocalPositions = lensesScaleFactors;

  // Clamped to 0..6: the glasses have six slots.
  void SetNumberOfLensesFound(int n);
  void SetFiveLensesFound();
  // Slot n (clamped to the six) in the world now.
  Vector3 LensWorldPosition(int n) const;

  static int Slot(int n) { return n < 0 ? 0 : (n >= kSlots ? kSlots - 1 : n); }

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _sa;
};

}  // namespace pb
