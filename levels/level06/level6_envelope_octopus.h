#pragma once
#include "levels/level06/level6_envelope_random.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

// The octopus letter: hangs and flies back like the second letter; its first
// tap lets the octopus come out, and from then on every touch drags it.
class Level6EnvelopeOctopus : public Level6EnvelopeRandom {
  PB_COMPONENT(Level6EnvelopeOctopus, Level6EnvelopeRandom)
 public:
  Level6EnvelopeOctopus() { _onScreenPosition = {-878, -346, 0}; }
  Level6EnvelopeOctopus(const Level6EnvelopeOctopus&) = default;

  Ref<ParticleSystem> visualCue;

  bool isOctopusOut() const { return _isOctopusOut; }
  void PlayIdle();
  void PlayOctopusOut();
  void OnPress();

 protected:
  void Awake() override;
  void WillAppear() override;
  void WasTapped() override { OnPress(); }

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  bool _isOctopusOut = false;
};

}  // namespace pb
