/*
 * Plays named animations on a skeleton whose object is switched on only when it is needed. The
 * play methods all go through PlayNow, which finds the skeleton if it is not known yet, starts the
 * track and applies its pose at once.
 */
#include "levels/level02/level2_liubka_animations_scripts.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void LiubkaAnimationsScripts::Describe(ClassBuilder<LiubkaAnimationsScripts>& c) {
  c.method("PlayMp3Player", &LiubkaAnimationsScripts::PlayMp3Player)
      .method("PlayCards", &LiubkaAnimationsScripts::PlayCards);
}

void LiubkaAnimationsScripts::Awake() {
  if (!skeleton) skeleton = GetComponent<SkeletonAnimation>();
}

TrackEntry* LiubkaAnimationsScripts::PlayNow(const char* name, bool loop) {
  // Called on an object that was inactive until now: take the skeleton late.
  if (!skeleton) skeleton = GetComponent<SkeletonAnimation>();
  TrackEntry* entry = PlaySequence(skeleton.get(), {name}, loop);
  if (entry) skeleton->ApplyPose();
  return entry;
}

void LiubkaAnimationsScripts::PlayMp3Player() { PlayNow("music", true); }
// Not looped, unlike the other three: the cards track runs through once.
void LiubkaAnimationsScripts::PlayCards() { PlayNow("cards", false); }
TrackEntry* LiubkaAnimationsScripts::PlayLaugh() { return PlayNow("laugh", true); }
TrackEntry* LiubkaAnimationsScripts::PlayLaughStick() { return PlayNow("laugh_stick", true); }

}  // namespace pb
