/*
 * Walks from skeleton to animation state to track entry and passes null along, so a gap at any
 * step ends in a null entry or an empty name.
 */
#include "levels/common/skeleton_track.h"

#include "engine/anim/skeleton_animation.h"

namespace pb::story {

TrackEntry* PlayOnTrackZero(SkeletonAnimation* skeleton, std::string_view animation, bool loop,
                            float timeScale) {
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  TrackEntry* entry = state ? state->SetAnimation(0, animation, loop) : nullptr;
  if (entry) entry->timeScale = timeScale;
  return entry;
}

TrackEntry* QueueOnTrackZero(SkeletonAnimation* skeleton, std::string_view animation, bool loop) {
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  return state ? state->AddAnimation(0, animation, loop, 0) : nullptr;
}

std::string_view TrackZeroAnimation(SkeletonAnimation* skeleton) {
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
  // The result is a view, not a copy: it is good only as long as the name it points at, so copy it
  // to keep it.
  return entry ? std::string_view(entry->animationName()) : std::string_view();
}

}  // namespace pb::story
