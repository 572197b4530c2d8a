#pragma once
#include <initializer_list>

namespace pb {

class SkeletonAnimation;

// Sets the first name on track 0 and queues the rest one after another; only
// the last one loops, and only with `lastLoops`.
void SetTrack0Sequence(SkeletonAnimation& skeleton, std::initializer_list<const char*> names,
                       bool lastLoops);

}  // namespace pb
