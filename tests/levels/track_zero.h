#pragma once
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "narration/narrator/track_sequence.h"

namespace pb::test {

// The animation the object's skeleton plays on track 0; empty when none.
inline std::string TrackZero(const GameObject* object) {
  return CurrentAnimation(object ? object->GetComponent<SkeletonAnimation>() : nullptr);
}
inline std::string TrackZero(const GameObject& object) { return TrackZero(&object); }

}  // namespace pb::test
