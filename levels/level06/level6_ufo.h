#pragma once
#include "levels/level06/level6_mover.h"

namespace pb {

class SkeletonAnimation;

// The UFO on the highway: a tap makes it hum louder for a moment.
class Level6Ufo : public Level6Mover {
  PB_COMPONENT(Level6Ufo, Level6Mover)
 public:
  static void Describe(ClassBuilder<Level6Ufo>& c);
  static constexpr float kHumVolume = 0.15f;
  static constexpr float kLoudHumVolume = 0.63f;

  Level6Ufo();
  Level6Ufo(const Level6Ufo&) = default;

  bool isAnimating() const { return _animating; }

 protected:
  void Awake() override;
  void WillAppear() override;
  void WillBeSentAway() override;
  void WasTapped() override;

 private:
  Routine ChangeSoundEffectVolumeToNormal();

  Ref<SkeletonAnimation> _skeletonAnimation;
  bool _animating = false;
};

}  // namespace pb
