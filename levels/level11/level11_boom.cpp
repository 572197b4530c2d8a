/*
 * Plays an explosion's one animation without looping and gives its length, so that a caller can
 * know when it is over.
 */
#include "levels/level11/level11_boom.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level11Boom::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level11Boom::PlayBoom() { PlaySequence(_skeletonAnimation.get(), {kAnimation}, false); }

float Level11Boom::GetAnimationDuration() const {
  // A missing skeleton or animation gives 0.
  auto* skeleton = _skeletonAnimation.get();
  return skeleton && skeleton->HasAnimation(kAnimation) ? skeleton->AnimationDuration(kAnimation)
                                                        : 0;
}

}  // namespace pb
