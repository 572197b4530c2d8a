/*
 * Connects a skeleton actor to tap input and lets its animation be frozen and resumed through
 * methods registered by name.
 */
#include "levels/level02/level2_tappable_actor.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"

namespace pb {

void Level2TappableActor::Describe(ClassBuilder<Level2TappableActor>& c) {
  c.method("FreezeAnimation", &Level2TappableActor::FreezeAnimation)
      .method("UnfreezeAnimation", &Level2TappableActor::UnfreezeAnimation);
}

void Level2TappableActor::Awake() {
  skeleton = GetComponent<SkeletonAnimation>();
  _press.Attach(*gameObject(), this, kTouchPriority);
}

void Level2TappableActor::FreezeAnimation() {
  // A time scale of zero holds the current pose, from which the animation later continues.
  if (skeleton) skeleton->timeScale = 0;
}

void Level2TappableActor::UnfreezeAnimation() {
  if (skeleton) skeleton->timeScale = 1;
}

}  // namespace pb
