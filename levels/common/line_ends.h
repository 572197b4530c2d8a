#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

// Awaitable: ends when the narrator's or an actor's line is over. It looks
// every `interval` and, from the second look on, ends once no item starting
// with one of `clips` is playing or queued; so a line that finished, was
// refused or was dropped from its queue all end the wait, and a wait begun
// in the frame the line was asked for never ends before it could start.
//
//   NarratorSays({.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO}});
//   co_await LineEnds(AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO);
WaitUntil LineEnds(std::vector<AudioClipID> clips, float interval = 1.0f / 15.0f);
inline WaitUntil LineEnds(AudioClipID clip, float interval = 1.0f / 15.0f) {
  return LineEnds(std::vector<AudioClipID>{clip}, interval);
}

}  // namespace pb
