#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;
class TrackEntry;

// Lubka's second skeleton, shown in place of the one on the bed while she
// laughs, listens to music or plays cards. Each play shows its first pose at
// once, so no frame of the old pose is drawn.
class LiubkaAnimationsScripts : public Component {
  PB_COMPONENT(LiubkaAnimationsScripts, Component)
 public:
  static void Describe(ClassBuilder<LiubkaAnimationsScripts>& c);

  Ref<SkeletonAnimation> skeleton;

  void PlayMp3Player();
  void PlayCards();
  TrackEntry* PlayLaugh();
  TrackEntry* PlayLaughStick();

 protected:
  void Awake() override;

 private:
  TrackEntry* PlayNow(const char* name, bool loop);
};

}  // namespace pb
