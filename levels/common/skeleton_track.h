#pragma once
// Track-0 calls of the story levels' skeletal actors, safe on an actor
// whose skeleton or data is missing (they then do nothing).
#include <string_view>

namespace pb {

class SkeletonAnimation;
class TrackEntry;

namespace story {

// Replaces what track 0 plays; the entry plays at `timeScale`.
TrackEntry* PlayOnTrackZero(SkeletonAnimation* skeleton, std::string_view animation, bool loop,
                            float timeScale = 1);
// Queued behind what track 0 plays.
TrackEntry* QueueOnTrackZero(SkeletonAnimation* skeleton, std::string_view animation, bool loop);
// The name track 0 plays; empty when none.
std::string_view TrackZeroAnimation(SkeletonAnimation* skeleton);

}  // namespace story
}  // namespace pb
