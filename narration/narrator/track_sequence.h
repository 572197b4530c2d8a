#pragma once
// Track-0 helpers for skeletal actors: the story levels and the narrator.
#include <initializer_list>
#include <string>

namespace pb {

class SkeletonAnimation;
class TrackEntry;

// The first name is set on track 0 and the rest queued after it; only the
// last one loops when `lastLoops`. Returns the first entry, or null when the
// skeleton is missing or has no data.
TrackEntry* PlaySequence(SkeletonAnimation* skeleton, std::initializer_list<const char*> names,
                         bool lastLoops);

// The animation now playing on track 0; empty when none.
std::string CurrentAnimation(SkeletonAnimation* skeleton);

}  // namespace pb
