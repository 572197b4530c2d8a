#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

// Awaitable: ends when the narrator's or an actor's line is over. It looks
// at once and every `interval` after; from the second look on it ends (one
// frame later) once no item starting with one of `clips` is playing or
// queued. So a line that finished, was refused or was dropped from its queue
// all end the wait: the one cure for waits that hang on a line never heard.
//
//   NarratorSays({.clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO}});
//   co_await LineEnds(AudioClipID::LEVEL7_DIALOG_LADYBIRD_BRAVO);
PollUntil LineEnds(std::vector<AudioClipID> clips, float interval = 1.0f / 15.0f);
inline PollUntil LineEnds(AudioClipID clip, float interval = 1.0f / 15.0f) {
  return LineEnds(std::vector<AudioClipID>{clip}, interval);
}

}  // namespace pb
