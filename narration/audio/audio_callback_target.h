#pragma once
#include "narration/audio/audio_clip_id.h"

namespace pb {

// Told once when a dialog item is over, finished or stopped. Implemented by
// components, so the audio manager holds it through a weak handle.
class IAudioCallbackTarget {
 public:
  virtual ~IAudioCallbackTarget() = default;

  // `clipID` is the item's first line, whichever line was playing.
  virtual void AudioPlaybackDidFinish(AudioClipID clipID) = 0;
};

}  // namespace pb
