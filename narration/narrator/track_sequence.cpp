/*
 * Plays a list of animations one after another on track 0 and reports what runs there. Both
 * functions accept a null skeleton and return an empty result in that case.
 */
#include "narration/narrator/track_sequence.h"

#include "engine/anim/skeleton_animation.h"

namespace pb {

TrackEntry* PlaySequence(SkeletonAnimation* skeleton, std::initializer_list<const char*> names,
                         bool lastLoops) {
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  if (!state) return nullptr;
  TrackEntry* first = nullptr;
  size_t i = 0;
  for (const char* name : names) {
    // For three names with lastLoops set the flags are false, false, true; a single name loops at
    // once.
    bool loop = lastLoops && i + 1 == names.size();
    if (i == 0)
      first = state->SetAnimation(0, name, loop);
    else
      state->AddAnimation(0, name, loop, 0);
    ++i;
  }
  return first;
}

std::string CurrentAnimation(SkeletonAnimation* skeleton) {
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
  return entry ? entry->animationName() : std::string();
}

}  // namespace pb
