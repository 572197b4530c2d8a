#pragma once
#include <span>

#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

// A speaking actor's line: its clip and the subtitle shown with it.
struct ActorLine {
  AudioClipID clip;
  TextID text;
};

// The line of `clip` among `lines`; null when it is none of them (a line
// the actor only animates to, or another speaker's).
inline const ActorLine* FindLine(std::span<const ActorLine> lines, AudioClipID clip) {
  for (const ActorLine& line : lines)
    if (line.clip == clip) return &line;
  return nullptr;
}

}  // namespace pb
