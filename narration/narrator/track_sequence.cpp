#include "narration/narrator/track_sequence.h"

#include "engine/anim/skeleton_animation.h"

namespace pb {

void SetTrack0Sequence(SkeletonAnimation& skeleton, std::initializer_list<const char*> names,
                       bool lastLoops) {
  AnimationState* state = skeleton.state();
  size_t i = 0;
  for (const char* name : names) {
    const bool first = i == 0;
    const bool last = ++i == names.size();
    const bool loop = lastLoops && last;
    if (first)
      state->SetAnimation(0, name, loop);
    else
      state->AddAnimation(0, name, loop, 0);
  }
}

}  // namespace pb
