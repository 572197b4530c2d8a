/*
 * Turns the chest's states into skeleton animations; PlayUnlock queues the open idle behind the
 * opening, so callers needn't follow it with PlayIdleUnlocked.
 */
#include "levels/level07/level7_chest.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level7Chest::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level7Chest::PlayIdleLocked() { PlaySequence(_skeletonAnimation.get(), {"idle_locked"}, true); }

void Level7Chest::PlayIdleUnlocked() {
  PlaySequence(_skeletonAnimation.get(), {"idle_unlocked"}, true);
}

void Level7Chest::PlayUnlock() {
  PlaySequence(_skeletonAnimation.get(), {"unlock", "idle_unlocked"}, true);
}

}  // namespace pb
